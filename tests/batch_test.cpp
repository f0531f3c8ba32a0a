// The record loop driven in memory: numbering, the operator and operand
// tokens, where each error leaves the input, where the input ends, and what a
// failed read leaves behind.

#include "app/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/failure_line.h"
#include "app/line_writer.h"
#include "app/record_number.h"
#include "bigint/digit_text.h"
#include "memory_source.h"
#include "output_shape.h"
#include "reference_batch.h"
#include "test_seed.h"

namespace {

using namespace bigcalc;

// The output of the record loop on `input`, handed to it `chunk` bytes at a
// time; every chunk size must give the same output.
std::string run(const std::string& input, std::size_t chunk = MemorySource::kNever)
{
    MemorySource in(input, chunk);
    MemorySink out;
    runBatch(in, out);
    return out.str();
}

// What the loop wrote before a read failed after `failAfter` bytes, which
// must end the run with an InputError.
std::string runUntilReadFails(const std::string& input, std::size_t failAfter, std::size_t chunk)
{
    MemorySource in(input, chunk, failAfter);
    MemorySink out;
    EXPECT_THROW(runBatch(in, out), InputError) << "fail after " << failAfter;
    return out.str();
}

// Reads that return a few bytes at a time split tokens and records across
// the reader's blocks at every place.
const std::size_t kChunks[] = {MemorySource::kNever, 1, 2, 3, 7, 64};

struct Case {
    const char* name;
    std::string input;
    std::string want;
};

TEST(RunBatch, Records)
{
    const std::string nines(200, '9');
    for (const Case& c : {
             Case{"add and subtract", "+ 12 30\n- 5 8\n- -3 -3\n@\n", "1 42\n2 -3\n3 0\n"},
             Case{"all five", "* 7 6 / 7 2 % 7 2 / -7 2 % -7 2 @", "1 42\n2 3\n3 1\n4 -3\n5 -1\n"},
             Case{"divide by zero", "/ 5 0 % 0 0 / 0 5", "1 Divide By Zero.\n2 Divide By Zero.\n3 0\n"},
             Case{"more products", "* 5 5 * 99 9 % 7 -2", "1 25\n2 891\n3 1\n"},
             Case{"illegal operator", "x 1 2\n+ 1 2\n", "1 Illegal Operator.\n2 3\n"},
             Case{"left operand fails", "+ 007 1 2 3 @", "1 Illegal Number.\n2 Illegal Operator.\n"},
             Case{"right operand fails", "+ 1 007 - 5 3 @", "1 Illegal Number.\n2 2\n"},
             Case{"input ends inside a record", "+ 1", "1 Illegal Number.\n"},
             Case{"input ends after the operator", "+", "1 Illegal Number.\n"},
             Case{"empty", "", ""},
             Case{"only space", " \t\r\n\v\f ", ""},
             Case{"at first", "  @ + 1 1", ""},
             Case{"nothing after @ is read", "+ 1 1 @ + 2 2", "1 2\n"},
             Case{"too large result goes on", "+ " + nines + " 1\n+ 1 1\n", "1 Too Large Number.\n2 2\n"},
             Case{"too large operand", "+ 1 1" + nines + "\n- 2 1", "1 Too Large Number.\n2 1\n"},
             // A too large left operand, like an illegal one, leaves the right one unread.
             Case{"too large left operand", "+ 1" + nines + " 5\n+ 1 2",
                  "1 Too Large Number.\n2 Illegal Number.\n3 Illegal Number.\n"},
             // The operator is one byte: "-7" is the operator - and the operand 7.
             Case{"operator touching its operand", "+5 3 -7 -2 *-3 3", "1 8\n2 9\n3 -9\n"},
             Case{"records across lines", "+\n1\n\n2", "1 3\n"},
             Case{"@ inside a token", "+ 1 2@ + 3 4@", "1 Illegal Number.\n2 Illegal Number.\n"},
             Case{"@ as an operand", "+ @ 2 ", "1 Illegal Number.\n2 Illegal Number.\n"},
             Case{"CR LF line ends", "+ 1 2\r\n* 3 4\r\n", "1 3\n2 12\n"},
             Case{"operands are read before the operator is judged", "? 1 2 + 2 2 ? 007 + 1 1",
                  "1 Illegal Operator.\n2 4\n3 Illegal Number.\n4 2\n"},
             Case{"NUL as an operator", std::string("\0 1 2 + 1 1", 11), "1 Illegal Operator.\n2 2\n"},
             Case{"byte above 127 as an operator", "\xe9 1 2", "1 Illegal Operator.\n"},
             Case{"minus zero", "- -0 0 * -0 5 + -0 -0 % -0 3", "1 0\n2 0\n3 0\n4 0\n"},
             Case{"operand of 200 digits and a minus", "- -" + nines + (" -" + nines), "1 0\n"},
             Case{"NUL and control bytes inside a token", std::string("+ 2 1\0\x01 + 1 1", 13),
                  "1 Illegal Number.\n2 2\n"},
         }) {
        for (const std::size_t chunk : kChunks) {
            EXPECT_EQ(run(c.input, chunk), c.want) << c.name << ", chunk " << chunk;
        }
    }
}

// A token is judged by its first 202 bytes and consumed whole, however many
// blocks it spans; the record after it is read intact.
TEST(RunBatch, LongTokensAcrossBlocks)
{
    struct Token {
        std::string text;
        const char* want;
    };
    for (const Token& t : {
             Token{std::string(200, '8'), "1 Illegal Operator.\n"},
             Token{"-" + std::string(200, '8'), "1 Illegal Operator.\n"},
             Token{std::string(201, '8'), "1 Too Large Number.\n"},
             Token{"-" + std::string(201, '8'), "1 Too Large Number.\n"},
             Token{std::string(202, '8') + "x", "1 Too Large Number.\n"},
             Token{"0" + std::string(300000, '1'), "1 Illegal Number.\n"},
             Token{std::string(300000, '1'), "1 Too Large Number.\n"},
         }) {
        // A refused left operand leaves "1" to be the next record's operator.
        const std::string input = "? 5 " + t.text + "\n+ 1 1\n";
        const std::string want = std::string(t.want) + "2 2\n";
        for (const std::size_t chunk : {MemorySource::kNever, std::size_t{1}, std::size_t{5}, std::size_t{201},
                                        std::size_t{202}, std::size_t{203}, std::size_t{65535}}) {
            EXPECT_EQ(run(input, chunk), want) << t.text.size() << "-byte token, chunk " << chunk;
        }
    }
}

// The block reader against the plain stream reading of the model, on noise
// laced with operators, digits, token space and the other bytes.
TEST(RunBatch, AgreesWithStreamReadingOnNoise)
{
    const unsigned seed = testSeed();
    std::mt19937 engine(seed);
    static const char bytes[] = "+-*/%@x0123456789000 \t\n\r\v\f\0\x01\xff";
    const std::string alphabet(bytes, sizeof bytes - 1);
    for (int round = 0; round < 300; ++round) {
        std::string input(engine() % 400, ' ');
        for (char& c : input) {
            c = alphabet[engine() % alphabet.size()];
        }
        const std::string want = referenceBatch(input);
        for (const std::size_t chunk : kChunks) {
            ASSERT_EQ(run(input, chunk), want) << "seed " << seed << ", round " << round << ", chunk " << chunk;
        }
    }
}

// More than a block of error lines, each written through the same output
// block as results.
TEST(RunBatch, LongRunsOfErrorLines)
{
    std::string input;
    std::string want;
    for (int i = 1; i <= 20000; ++i) {
        input += "x 1 2\n";
        want += std::to_string(i) + " Illegal Operator.\n";
    }
    EXPECT_TRUE(run(input) == want);
}

// A failed read ends the run: the records read completely before it keep
// their lines, and the record it cut short, even one whose last token only
// lacks the byte that ends it, has none.
TEST(RunBatch, FailedReadDropsTheRecordItCuts)
{
    const std::string input = "+ 5 12345\n+ 1 1\n";
    for (std::size_t failAfter = 0; failAfter <= input.size(); ++failAfter) {
        // Record 1 is complete once the line feed after 12345 is read, at
        // 10 bytes; record 2 at 16.
        const char* want = failAfter < 10 ? "" : failAfter < 16 ? "1 12350\n" : "1 12350\n2 2\n";
        for (const std::size_t chunk : {MemorySource::kNever, std::size_t{1}, std::size_t{4}}) {
            EXPECT_EQ(runUntilReadFails(input, failAfter, chunk), want) << "chunk " << chunk;
        }
    }
    // A refused left operand ends its record without the right one.
    const std::string refused = "+ 007 1 2";
    for (std::size_t failAfter = 0; failAfter <= refused.size(); ++failAfter) {
        const char* want = failAfter < 6 ? "" : "1 Illegal Number.\n";
        EXPECT_EQ(runUntilReadFails(refused, failAfter, MemorySource::kNever), want);
    }
}

// Wherever a read fails, what was written is the output of the records
// before it: whole lines, a prefix of the output of the uncut run.
TEST(RunBatch, FailedReadLeavesAPrefixOfTheOutput)
{
    const unsigned seed = testSeed();
    std::mt19937 engine(seed);
    const std::string alphabet = "+-*/%x0123456789 \n";
    for (int round = 0; round < 50; ++round) {
        std::string input(engine() % 200 + 1, ' ');
        for (char& c : input) {
            c = alphabet[engine() % alphabet.size()];
        }
        const std::string whole = run(input);
        std::string before;
        for (std::size_t failAfter = 0; failAfter <= input.size(); ++failAfter) {
            const std::string cut = runUntilReadFails(input, failAfter, 3);
            ASSERT_EQ(outputShapeError(cut), "") << "seed " << seed;
            ASSERT_EQ(whole.compare(0, cut.size(), cut), 0) << "seed " << seed << ", fail after " << failAfter;
            ASSERT_GE(cut.size(), before.size()) << "seed " << seed;
            before = cut;
        }
    }
}

// The reader finds a token's end eight bytes at a time: every byte value, at
// every place of the first five words and of the bytes after them, ends the
// token exactly when it is one of the six token space bytes.
TEST(RecordReader, EveryByteAtEveryPlaceOfAWord)
{
    for (int byte = 0; byte < 256; ++byte) {
        const bool space = bigint::isTokenSpace(byte);
        for (std::size_t place = 1; place < 40; ++place) {
            for (const char filler : {'7', '\0', '\x80', '\xff'}) {
                std::string token(41, filler);
                token[place] = static_cast<char>(byte);
                MemorySource source(token);
                RecordReader reader(source);
                const std::string_view got = reader.readToken();
                const std::string_view want = space ? std::string_view(token).substr(0, place) : token;
                ASSERT_EQ(got, want) << "byte " << byte << " at " << place << " among " << int{filler};
            }
        }
    }
}

// After the left operand fails, the right operand is the next record's
// operator: a digit there is an illegal operator, a sign is a real one.
TEST(RunBatch, ResynchronisesAfterAnError)
{
    EXPECT_EQ(run("+ 012 -5 3 2 @"), "1 Illegal Number.\n2 2\n3 Illegal Number.\n");
    EXPECT_EQ(run("+ 012 - 5 3"), "1 Illegal Number.\n2 2\n");
    EXPECT_EQ(run("/ -012 +4 4"), "1 Illegal Number.\n2 8\n");
}

TEST(RunBatch, StopsOnceOutputFails)
{
    MemorySource in("+ 1 1 + 2 2");
    MemorySink out(0);
    runBatch(in, out);
    EXPECT_EQ(out.str(), "");
    // The lines of a full block are written before the next is begun; once
    // that write fails, no further record is read.
    std::string many;
    for (int i = 0; i < 20000; ++i) {
        many += "* 123456789 987654321\n";
    }
    MemorySource manyIn(many);
    MemorySink small(100);
    runBatch(manyIn, small);
    EXPECT_EQ(small.str(), "");
    EXPECT_LT(manyIn.consumed(), many.size());
}

// The writer flushes before a line that might not fit: the longest lines
// there are (the longest result, '-' and 200 digits, the longest message,
// the largest record number), each begun at every offset of a small buffer,
// come out whole and in order. A room too small for them fails the writer's
// assert; run under AddressSanitizer, a flush late enough for the longest
// line to pass the end of the buffer, a heap block of exactly its capacity,
// writes past it and is reported.
TEST(LineWriter, LongestLinesAtEveryOffsetOfTheBuffer)
{
    const std::string longestResult = "-" + std::string(bigint::kMaxDigits, '9');
    const std::string largestRecord(LineWriter::kMaxNumber, '9');
    const std::string largestLine = largestRecord + " " + longestResult + "\n";
    const std::string sign = longestResult.substr(0, 1);
    const std::string digits = longestResult.substr(1);
    for (const std::size_t capacity : {LineWriter::kMaxLine, LineWriter::kMaxLine + 1, 2 * LineWriter::kMaxLine + 7}) {
        for (std::size_t offset = 0; offset < capacity; ++offset) {
            MemorySink sink;
            std::string want;
            {
                LineWriter writer(sink, capacity);
                // Lines of record 1 fill the buffer to `offset`: "1 ", up
                // to kMaxText bytes of text and "\n" each, none leaving
                // less room than the shortest line, "1 \n". (No line is as
                // short as 1 or 2 bytes, so those offsets are filled by
                // none.) The writer flushes where it must on the way.
                std::size_t filled = 0;
                while (offset - filled >= 3) {
                    const std::size_t room = offset - filled;
                    std::size_t size = std::min(room, LineWriter::kMaxText + 3);
                    if (room - size != 0 && room - size < 3) {
                        size = room - 3;
                    }
                    writer.line("1", std::string(size - 3, '5'));
                    want += "1 " + std::string(size - 3, '5') + "\n";
                    filled += size;
                }
                writer.line(largestRecord, sign, digits);
                want += largestLine;
                writer.line("2", "Too Large Number.");
                want += "2 Too Large Number.\n";
                writer.line(largestRecord, longestResult);
                want += largestLine;
                ASSERT_TRUE(writer.flush());
            }
            ASSERT_EQ(sink.str(), want) << "capacity " << capacity << ", offset " << offset;
        }
    }
}

} // namespace

namespace {

using namespace bigcalc;

// A terminal's input: each session of bytes ends with an end of file (a
// read of 0, as after the end-of-file key), and a read after it hands out
// the next session's bytes.
class TerminalSource : public ByteSource {
public:
    explicit TerminalSource(std::vector<std::string> sessions) : sessions_(std::move(sessions)) {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        ++reads_;
        if (session_ == sessions_.size()) {
            return 0;
        }
        std::string& bytes = sessions_[session_];
        if (bytes.empty()) {
            ++session_; // this session's end of file
            return 0;
        }
        const std::size_t count = std::min(size, bytes.size());
        std::copy_n(bytes.data(), count, buffer);
        bytes.erase(0, count);
        return count;
    }

    [[nodiscard]] std::size_t reads() const { return reads_; }

private:
    std::vector<std::string> sessions_;
    std::size_t session_ = 0;
    std::size_t reads_ = 0;
};

// The input ends at the first end of file, wherever it falls: after a
// record, inside one (its missing operand is empty), or before an operator;
// nothing after it is read, even though the source would hand out more.
TEST(RunBatch, StopsAtTheFirstEndOfInput)
{
    struct Case {
        std::string first;
        std::string want;
    };
    for (const Case& c : {Case{"+ 1 2\n", "1 3\n"}, Case{"+ 1", "1 Illegal Number.\n"}, Case{"", ""},
                          Case{"* 6 7 +", "1 42\n2 Illegal Number.\n"}}) {
        TerminalSource in({c.first, "+ 5 5\n"});
        MemorySink out;
        runBatch(in, out);
        EXPECT_EQ(out.str(), c.want) << c.first;
        // The bytes of the first session (at most one read of them), then
        // its end, and no read past it.
        EXPECT_LE(in.reads(), 2u) << c.first;
    }
}

// The record number counts as the integer it spells, across every carry
// into a new digit, up to the widest a line has room for.
TEST(RecordNumber, CountsAcrossEveryCarry)
{
    RecordNumber number;
    for (std::uint64_t value = 1; value <= 100'000; ++value, ++number) {
        ASSERT_EQ(number.text(), std::to_string(value));
    }
    for (const std::uint64_t start :
         {std::uint64_t{999}, std::uint64_t{999'999'999'999'999'999}, std::uint64_t{9'999'999'999'999'999'999U},
          std::uint64_t{18'446'744'073'709'551'614U}}) {
        RecordNumber n(start);
        ++n;
        EXPECT_EQ(n.text(), start == 9'999'999'999'999'999'999U ? "10000000000000000000" : std::to_string(start + 1));
    }
}

} // namespace

namespace {

// A failure's line is the prefix, the failure and its cause, cut to the
// buffer's size with the line feed kept, however long the cause. The buffer
// is followed by room of its own, so that a bound too loose shows as a line
// too long rather than as a smashed stack.
TEST(FailureLine, CutToItsBufferWithTheLineFeedKept)
{
    struct {
        char line[bigcalc::kMaxFailureLine];
        char spill[2 * bigcalc::kMaxFailureLine];
    } buffer{};
    const std::string prefix = "bigcalc: cannot read in.txt: ";
    const std::size_t room = bigcalc::kMaxFailureLine - 1 - prefix.size(); // the longest cause kept whole
    const struct {
        std::string what;
        std::string cause;
        bool hasCause;
        std::string want;
    } cases[] = {
        {"out of memory", "", false, "bigcalc: out of memory\n"},
        {"cannot read in.txt", "Input/output error", true, prefix + "Input/output error\n"},
        {"cannot read in.txt", std::string(room, 'x'), true, prefix + std::string(room, 'x') + "\n"},
        {"cannot read in.txt", std::string(room + 1, 'x'), true, prefix + std::string(room, 'x') + "\n"},
        {"cannot read in.txt", std::string(3 * bigcalc::kMaxFailureLine, 'x'), true,
         prefix + std::string(room, 'x') + "\n"},
        {std::string(2 * bigcalc::kMaxFailureLine, 'w'), "cause", true,
         "bigcalc: " + std::string(bigcalc::kMaxFailureLine - 10, 'w') + "\n"},
    };
    for (const auto& c : cases) {
        const std::size_t size =
            bigcalc::failureLine(buffer.line, c.what.c_str(), c.hasCause ? c.cause.c_str() : nullptr);
        EXPECT_EQ(std::string(buffer.line, std::min(size, sizeof buffer)), c.want) << c.cause.size();
    }
}

} // namespace
