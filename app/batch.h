#pragma once

#include "app/byte_streams.h"

namespace bigcalc {

// The record loop: reads records from `in` until "@" in an operator's place
// or the end of input, and writes one line per record to `out`: the record's
// number from 1, a blank, and its result or its error message.
//
// A record is an operator character (the first byte that is not token space)
// and two operand tokens; both operands are read whatever the operator, the
// left one first, and an operand's error ends the record before the operator
// is judged. An error of the MyExcept family ends only its own record: tokens
// it has read stay consumed, and the rest of the input is read as the records
// that follow.
//
// Any other exception, such as the InputError of a failed read or a
// std::bad_alloc, ends the run and passes to the caller; the lines of the
// records completed before it are written first, and the record it cut short
// has none.
//
// A source that may wait for its bytes (ByteSource::mayWait, a pipe or a
// terminal) is read only once every line made so far is written, so that a
// record sent alone is answered before the next one is read; from a regular
// file the lines go out in large blocks.
//
// Stops early once a write to `out` has failed, since nothing more could be
// written; the caller asks `out` to tell that apart from success.
void runBatch(ByteSource& in, ByteSink& out);

} // namespace bigcalc
