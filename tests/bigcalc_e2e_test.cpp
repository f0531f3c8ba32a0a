// The real bigcalc binary, run in a temporary directory on small in.txt
// fixtures: its output, its exit status, and what it does with the files and
// streams a user can hand it.

#include <poll.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <utility>

#include "output_shape.h"
#include "run_bigcalc.h"
#include "test_seed.h"

namespace {

TEST(BigcalcEndToEnd, ExampleRecords)
{
    const RunResult run = runBigcalc("+ 12 30\n- 5 8\n* -7 6\n/ -7 2\n% -7 2\n/ 5 0\n+ 1 007\nx 1 2\n+ " +
                                     std::string(200, '9') + " 1\n@\n+ 1 1\n");
    EXPECT_EQ(run.out, "1 42\n2 -3\n3 -42\n4 -3\n5 -1\n6 Divide By Zero.\n7 Illegal Number.\n8 Illegal Operator.\n"
                       "9 Too Large Number.\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(BigcalcEndToEnd, EmptyAndMissingInputWriteNothing)
{
    for (const char* input : {"", "   \n", "@", "\n @ + 1 1"}) {
        const RunResult run = runBigcalc(input);
        EXPECT_EQ(run.out, "") << '"' << input << '"';
        EXPECT_EQ(run.status, 0);
    }
    const TempDir noFile;
    const RunResult missing = runBigcalcIn(noFile.path());
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "");
    EXPECT_EQ(missing.status, 0);
}

// Inputs a user can actually hand it, each with what it must print.
TEST(BigcalcEndToEnd, HostileFixtures)
{
    struct Fixture {
        const char* name;
        std::string input;
        std::string want;
    };
    for (const Fixture& f : {
             Fixture{"only white space", " \t\n\v\f\r \r\n", ""},
             Fixture{"CR LF line ends", "+ 1 2\r\n- 1 2\r\n@\r\n", "1 3\n2 -1\n"},
             Fixture{"no final line feed", "* 3 4\n/ 9 3", "1 12\n2 3\n"},
             Fixture{"record cut off", "+ 1 2\n* 3", "1 3\n2 Illegal Number.\n"},
             Fixture{"@ inside tokens", "+ 1 2@\n+ 1@2 3\n* 2 2 @",
                     "1 Illegal Number.\n2 Illegal Number.\n3 Illegal Number.\n4 Illegal Number.\n"},
             Fixture{"operators touching operands", "+1 2\n*-3 -3\n%7 -2", "1 3\n2 9\n3 1\n"},
             Fixture{"NUL bytes", std::string("+ 2 1\0\n\0 1 2\n+ 2 2", 18),
                     "1 Illegal Number.\n2 Illegal Operator.\n3 4\n"},
         }) {
        const RunResult run = runBigcalc(f.input);
        EXPECT_EQ(run.out, f.want) << f.name;
        EXPECT_EQ(run.status, 0) << f.name;
    }
}

// Random bytes, NUL and bytes above 127 among them, and the same bytes laced
// with operators, digits and blanks: the output keeps its shape.
TEST(BigcalcEndToEnd, BinaryNoiseKeepsTheOutputShape)
{
    std::mt19937 engine(testSeed());
    const std::string alphabet = "+-*/%@0123456789 \n";
    for (int round = 0; round < 20; ++round) {
        std::string noise(1 << 16, '\0');
        for (char& c : noise) {
            c = round % 2 == 0 ? static_cast<char>(engine()) : alphabet[engine() % alphabet.size()];
        }
        const RunResult run = runBigcalc(noise);
        EXPECT_EQ(outputShapeError(run.out), "") << "seed " << testSeed();
        EXPECT_EQ(run.status, 0);
    }
}

// A million records come out complete and in order.
TEST(BigcalcEndToEnd, MillionRecords)
{
    std::string input;
    std::string want;
    for (int i = 1; i <= 1000000; ++i) {
        const std::string n = std::to_string(i);
        input.append("+ ").append(n).append(" -").append(n).append("1\n");
        want.append(n).append(" -").append(std::to_string(10 * i + 1 - i)).append("\n");
    }
    const RunResult run = runBigcalc(input);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out == want) << "output of " << run.out.size() << " bytes, want " << want.size();
}

TEST(BigcalcEndToEnd, UnreadableInputWritesNothing)
{
    const TempDir dir;
    std::filesystem::create_directory(dir.path() / "in.txt"); // opens, but cannot be read
    const RunResult run = runBigcalcIn(dir.path());
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 0);
}

TEST(BigcalcEndToEnd, IgnoresItsArguments)
{
    const TempDir dir;
    writeFile(dir.path() / "in.txt", "* 6 7");
    const RunResult run = runBigcalcIn(dir.path(), {}, "--help");
    EXPECT_EQ(run.out, "1 42\n");
    EXPECT_EQ(run.status, 0);
}

// With a pipe as in.txt (a FIFO), each record's line comes out as soon as
// the record is in, before the next is sent, as a driver that writes a
// record and waits for its answer needs. Each wait is bounded, so that a
// bigcalc that held its lines back until the end would fail here in
// seconds, not hang the test.
TEST(BigcalcEndToEnd, PipedInputAnsweredRecordByRecord)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the build's own bigcalc is run here, without a launcher";
    }
    const TempDir dir;
    const std::string fifo = (dir.path() / "in.txt").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int lines[2];
    ASSERT_EQ(pipe(lines), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (chdir(dir.path().c_str()) == 0 && dup2(lines[1], STDOUT_FILENO) == STDOUT_FILENO) {
            close(lines[0]);
            execl(BIGCALC_PATH, BIGCALC_PATH, static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    close(lines[1]);
    // A failed assertion below leaves no bigcalc behind, waiting on the FIFO.
    struct Reaper {
        pid_t pid;
        ~Reaper()
        {
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    } reaper{child};
    // The FIFO opens for writing once bigcalc has opened it for reading.
    int feed = -1;
    for (int tries = 0; feed < 0 && tries < 500; ++tries) {
        feed = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (feed < 0) {
            usleep(10'000);
        }
    }
    ASSERT_GE(feed, 0) << "bigcalc did not open in.txt";
    ASSERT_EQ(fcntl(feed, F_SETFL, 0), 0);
    // What bigcalc writes up to a line feed, or what it wrote when 5 s pass
    // without it, or when its output ends.
    const auto nextLine = [&]() {
        std::string got;
        while (got.empty() || got.back() != '\n') {
            pollfd ready{lines[0], POLLIN, 0};
            char bytes[256];
            const ssize_t count = poll(&ready, 1, 5000) == 1 ? read(lines[0], bytes, sizeof bytes) : -1;
            if (count <= 0) {
                return got + (count == 0 ? "<end>" : "<nothing for 5 s>");
            }
            got.append(bytes, static_cast<std::size_t>(count));
        }
        return got;
    };
    const std::pair<std::string, std::string> exchanges[] = {
        {"+ 1 2\n", "1 3\n"}, {"* -6 7\n", "2 -42\n"}, {"/ 1 0 ", "3 Divide By Zero.\n"}, {"% 7 2\t", "4 1\n"}};
    for (const auto& [record, line] : exchanges) {
        ASSERT_EQ(write(feed, record.data(), record.size()), static_cast<ssize_t>(record.size()));
        EXPECT_EQ(nextLine(), line) << "after " << record;
    }
    close(feed);
    EXPECT_EQ(nextLine(), "<end>");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    reaper.pid = 0;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(lines[0]);
}

#if !BIGCALC_SANITIZED
// `count` records of one product whose result takes memory of its own (more
// digits than a string holds in place), and the lines bigcalc writes for
// them.
std::pair<std::string, std::string> products(int count)
{
    std::pair<std::string, std::string> records;
    for (int i = 1; i <= count; ++i) {
        records.first += "* 123456789123456789 -987654321987654321\n";
        records.second += std::to_string(i) + " -121932631356500531347203169112635269\n";
    }
    return records;
}

// Too little memory to run is a failure said on standard error: from a
// limit that is ample down to one where bigcalc runs out of memory, it either
// runs to the end or stops with status 1 and "out of memory", having written
// only whole lines of its output, down to the lowest limit at which it
// starts: even there, with no memory left for the C++ runtime's own use, it
// says so, and never aborts. A little lower, and only after at least one such
// clean failure, the process cannot start at all, which is told by what can
// be seen, not by what the loader says (that depends on what is installed):
// an empty run under the same limit does not start either. The sweep ends
// there. Where bigcalc cannot start under any limit low enough to run it
// out of memory, there is nothing to test, and the test says so.
TEST(BigcalcEndToEnd, OutOfMemoryIsAnError)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "an emulator's own memory is under the same limit";
    }
    const auto [input, want] = products(5000);
    const TempDir dir;
    const TempDir empty;
    writeFile(dir.path() / "in.txt", input);
    writeFile(empty.path() / "in.txt", "");
    // Whether bigcalc's own code ran: it ended the run, or said it could not.
    const auto started = [](const RunResult& run) {
        return run.status == 0 || (run.status == 1 && run.err == "bigcalc: out of memory\n");
    };
    int failures = 0;
    for (std::size_t limit = 12u << 20; limit >= 1u << 20; limit -= 64u << 10) {
        RunOptions options;
        options.addressSpaceLimit = limit;
        const RunResult run = runBigcalcIn(dir.path(), options);
        if (run.status == 0) {
            ASSERT_EQ(failures, 0) << "limit " << limit << ": ran after failing at a larger limit";
            EXPECT_TRUE(run.out == want) << "limit " << limit;
            EXPECT_EQ(run.err, "");
        } else if (run.status == 1) {
            ++failures;
            EXPECT_EQ(run.err, "bigcalc: out of memory\n") << "limit " << limit;
            EXPECT_EQ(want.compare(0, run.out.size(), run.out), 0) << "limit " << limit;
            EXPECT_TRUE(run.out.empty() || run.out.back() == '\n') << "limit " << limit;
        } else {
            const bool couldNotStart = !started(runBigcalcIn(empty.path(), options));
            if (failures == 0 && couldNotStart) {
                GTEST_SKIP() << "at " << limit << " bytes bigcalc cannot start here, and above it has memory enough";
            }
            ASSERT_GT(failures, 0) << "limit " << limit << ": status " << run.status << ", " << run.err;
            EXPECT_TRUE(couldNotStart) << "limit " << limit << ": status " << run.status << ", signal " << run.signal
                                       << ", " << run.err;
            EXPECT_EQ(run.out, "") << "limit " << limit;
            break;
        }
    }
    EXPECT_GT(failures, 0) << "no limit made bigcalc report running out of memory";
}

// With no memory from the first allocation on, the run says so and fails,
// and writes nothing.
TEST(BigcalcEndToEnd, NoMemoryFromTheFirstAllocationIsAnError)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the allocator is replaced only in the build's own bigcalc";
    }
    const TempDir dir;
    writeFile(dir.path() / "in.txt", "* 6 7\n");
    RunOptions options;
    options.environment = {"LD_PRELOAD=" NO_MEMORY_PATH};
    const RunResult run = runBigcalcIn(dir.path(), options);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "bigcalc: out of memory\n");
    EXPECT_EQ(run.status, 1);
}

// An allocation that fails in the middle of a run is said, after the lines
// of the records before it, even when the C++ runtime has no memory of its
// own to throw the failure with: the shim makes no emergency pool and gives
// memory back only once 64 KiB are freed, which bigcalc's reserve does when
// an allocation fails. Swept over every allocation of a short run, from the
// first after the shim starts to one past the last: each run ends as a
// whole, or says it ran out of memory after whole lines, and none aborts once
// bigcalc has begun (before main, the C++ runtime may). With nothing given
// back, a failure after a line aborts instead: the line said above was the
// reserve's doing, not an emergency pool's.
TEST(BigcalcEndToEnd, FailedAllocationIsSaidThroughTheReserve)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the allocator is replaced only in the build's own bigcalc";
    }
    const auto [input, want] = products(8);
    const TempDir dir;
    writeFile(dir.path() / "in.txt", input);
    const auto runFailingFrom = [&](unsigned long from, bool kept) {
        RunOptions options;
        options.environment = {"LD_PRELOAD=" NO_MEMORY_PATH, "NO_MEMORY_FROM=" + std::to_string(from)};
        if (kept) {
            options.environment.emplace_back("NO_MEMORY_KEPT=1");
        }
        return runBigcalcIn(dir.path(), options);
    };
    bool begun = false;
    unsigned long afterALine = 0; // the first allocation whose failure came after a line
    for (unsigned long from = 1;; ++from) {
        ASSERT_LT(from, 1000u) << "no run got to the end";
        const RunResult run = runFailingFrom(from, false);
        if (run.status == 0) {
            EXPECT_EQ(run.out, want);
            EXPECT_EQ(run.err, "");
            break;
        }
        if (run.status == 1 && run.err == "bigcalc: out of memory\n") {
            begun = true;
            EXPECT_EQ(want.compare(0, run.out.size(), run.out), 0) << "allocation " << from;
            EXPECT_TRUE(run.out.empty() || run.out.back() == '\n') << "allocation " << from;
            if (!run.out.empty() && afterALine == 0) {
                afterALine = from;
            }
            continue;
        }
        ASSERT_FALSE(begun) << "allocation " << from << ": status " << run.status << ", signal " << run.signal << ", "
                            << run.err;
    }
    ASSERT_NE(afterALine, 0u) << "no failed allocation came after a line";
    const RunResult kept = runFailingFrom(afterALine, true);
    EXPECT_EQ(kept.signal, SIGABRT) << "status " << kept.status << ", " << kept.err;
}

// A token of hundreds of megabytes is read in bounded memory and judged as a
// whole: the record after it is read intact. The tokens are holes of a sparse
// file, read as NUL bytes, which are token bytes like any other: the first
// token of 200 MiB after "+ 1 " is too large, the second, "0" and 100 MiB,
// illegal for its leading zero.
TEST(BigcalcEndToEnd, HugeTokenInBoundedMemory)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "an emulator's own memory is under the same limit";
    }
    const TempDir dir;
    {
        std::ofstream in(dir.path() / "in.txt", std::ios::binary);
        in << "+ 1 ";
        in.seekp(200 << 20, std::ios::cur);
        in << "\n- 1 0";
        in.seekp(100 << 20, std::ios::cur);
        in << "\n* 6 7\n";
    }
    ASSERT_GT(std::filesystem::file_size(dir.path() / "in.txt"), 300u << 20);
    RunOptions options;
    options.addressSpaceLimit = 64u << 20;
    const RunResult run = runBigcalcIn(dir.path(), options);
    EXPECT_EQ(run.out, "1 Too Large Number.\n2 Illegal Number.\n3 42\n");
    EXPECT_EQ(run.status, 0);
}
#endif

} // namespace
