#pragma once

#include <iosfwd>

// The record loop: reads records from `in` until "@" in an operator's place,
// the end of input or a failed read, and writes one line per record to `out`:
// the record's number from 1, a blank, and its result or its error message.
//
// A record is an operator character (the first byte that is not token space)
// and two operand tokens; both operands are read whatever the operator. An
// error ends only its own record: tokens it has read stay consumed, and the
// rest of the input is read as the records that follow.
//
// Stops early once `out` has failed, since nothing more could be written; the
// caller checks `out` to tell that apart from success.
void runBatch(std::istream& in, std::ostream& out);
