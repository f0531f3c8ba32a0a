// The real bigcalc binary where the system makes reading and writing go
// wrong: a full disk, a closed or a full and slow pipe, and reads and writes
// that fail, come short or are interrupted (the preloaded shim io_faults.cpp):
// every line that should arrive arrives whole, and every failure is said once
// on standard error.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_bigcalc.h"

namespace {

// Output that cannot be written is a failure, said once on standard error.
TEST(BigcalcEndToEnd, FullDiskIsAnError)
{
    if (!std::ifstream("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    std::string manyRecords;
    for (int i = 0; i < 20000; ++i) {
        manyRecords += "* 123456789 987654321\n";
    }
    // One short line fails only at the final flush; many fail on the way.
    for (const std::string& input : {std::string("+ 1 1\n"), manyRecords}) {
        const TempDir dir;
        writeFile(dir.path() / "in.txt", input);
        RunOptions options;
        options.stdoutPath = "/dev/full";
        const RunResult run = runBigcalcIn(dir.path(), options);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "bigcalc: cannot write standard output: No space left on device\n");
    }
}

// Output is cut off by a reader that goes away, as `bigcalc | head -1` does:
// like any Unix filter bigcalc is then ended by SIGPIPE; when its caller
// ignores SIGPIPE it says so and fails.
TEST(BigcalcEndToEnd, ClosedPipe)
{
    const TempDir dir;
    writeFile(dir.path() / "in.txt", "+ 1 1\n");
    RunOptions options;
    options.stdoutClosedPipe = true;
    const RunResult killed = runBigcalcIn(dir.path(), options);
    EXPECT_EQ(killed.signal, SIGPIPE);
    EXPECT_EQ(killed.err, "");

    options.ignoreSigpipe = true;
    const RunResult ignored = runBigcalcIn(dir.path(), options);
    EXPECT_EQ(ignored.signal, 0);
    EXPECT_EQ(ignored.status, 1);
    EXPECT_EQ(ignored.err, "bigcalc: cannot write standard output: Broken pipe\n");
}

// The environment that preloads the fault shim io_faults.cpp into bigcalc
// with the given settings.
std::vector<std::string> withFaults(std::vector<std::string> settings)
{
    std::string asanOptions = "verify_asan_link_order=0"; // the shim comes before the sanitizer's runtime
    if (const char* inherited = std::getenv("ASAN_OPTIONS")) {
        asanOptions = std::string(inherited) + ":" + asanOptions;
    }
    settings.emplace_back("LD_PRELOAD=" IO_FAULTS_PATH);
    settings.push_back("ASAN_OPTIONS=" + asanOptions);
    return settings;
}

// read(2) of in.txt fails with EIO after a given number of bytes: the run
// fails with one line on standard error, and writes the lines of the records
// read completely before the failure and none for the record it cut,
// wherever the cut falls; reads interrupted by a signal on the way change
// nothing.
TEST(BigcalcEndToEnd, FailedReadIsAnError)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the fault shim is preloaded only into the build's own bigcalc";
    }
    const std::string input = "+ 5 12345\n+ 1 1\n";
    const TempDir dir;
    writeFile(dir.path() / "in.txt", input);
    for (const char* interrupt : {"READ_EINTR=0", "READ_EINTR=1"}) {
        for (std::size_t failAfter = 0; failAfter <= input.size(); ++failAfter) {
            // 0-1: at or in the operator; 2-3: in the left operand; 4-8: in the
            // right one; 9: after it, before its line feed; 10-15: between and in
            // the next record; 16: where the end of the file would be.
            const char* want = failAfter < 10 ? "" : failAfter < 16 ? "1 12350\n" : "1 12350\n2 2\n";
            RunOptions options;
            options.environment = withFaults({"FAIL_READ_AFTER=" + std::to_string(failAfter), interrupt});
            const RunResult run = runBigcalcIn(dir.path(), options);
            SCOPED_TRACE(testing::Message() << interrupt << ", read fails after " << failAfter << " bytes");
            EXPECT_EQ(run.out, want);
            EXPECT_EQ(run.err, "bigcalc: cannot read in.txt: Input/output error\n");
            EXPECT_EQ(run.status, 1);
        }
    }
}

// Records enough for several blocks of output, and what bigcalc must write
// for them.
struct ManyRecords {
    std::string input;
    std::string want;
};

ManyRecords manyRecords()
{
    ManyRecords many;
    for (int i = 1; i <= 20000; ++i) {
        const std::string n = std::to_string(i);
        many.input.append("* ").append(n).append(" -").append(n).append("\n");
        many.want.append(n).append(" -").append(std::to_string(static_cast<long long>(i) * i)).append("\n");
    }
    return many;
}

// Interrupted reads alone: the whole output, status 0.
TEST(BigcalcEndToEnd, InterruptedReadsAreRetried)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the fault shim is preloaded only into the build's own bigcalc";
    }
    const ManyRecords many = manyRecords();
    RunOptions options;
    options.environment = withFaults({"READ_EINTR=1"});
    const RunResult run = runBigcalc(many.input, options);
    EXPECT_TRUE(run.out == many.want) << run.out.size() << " bytes of " << many.want.size();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// Writes that take only a few bytes, are interrupted, or would block: every
// byte still comes out once, in order, and the run succeeds.
TEST(BigcalcEndToEnd, ShortInterruptedAndBlockedWritesLoseNothing)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the fault shim is preloaded only into the build's own bigcalc";
    }
    const ManyRecords many = manyRecords();
    for (const char* faults : {"short", "eintr", "eagain", "eagain,pollintr", "short,eintr,eagain"}) {
        RunOptions options;
        options.environment = withFaults({std::string("WRITE_FAULTS=") + faults});
        const RunResult run = runBigcalc(many.input, options);
        EXPECT_TRUE(run.out == many.want) << faults << ": " << run.out.size() << " bytes of " << many.want.size();
        EXPECT_EQ(run.err, "") << faults;
        EXPECT_EQ(run.status, 0) << faults;
    }
}

// A poll that fails while the output would block, other than by a signal,
// is a failed write: said with its errno, status 1, and what was written
// before it a prefix of the whole.
TEST(BigcalcEndToEnd, FailedPollIsAFailedWrite)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the fault shim is preloaded only into the build's own bigcalc";
    }
    const ManyRecords many = manyRecords();
    RunOptions options;
    options.environment = withFaults({"WRITE_FAULTS=eagain,pollfail"});
    const RunResult run = runBigcalc(many.input, options);
    EXPECT_EQ(run.err, std::string("bigcalc: cannot write standard output: ") + std::strerror(ENOMEM) + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.out.size(), many.want.size());
    EXPECT_EQ(many.want.compare(0, run.out.size(), run.out), 0);
}

// A standard output left non-blocking by the caller, and read slowly: bigcalc
// waits for the pipe instead of giving up.
TEST(BigcalcEndToEnd, SlowNonBlockingPipeGetsTheWholeOutput)
{
    const ManyRecords many = manyRecords();
    RunOptions options;
    options.stdoutSlowPipe = true;
    const RunResult run = runBigcalc(many.input, options);
    EXPECT_TRUE(run.out == many.want) << run.out.size() << " bytes of " << many.want.size();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// An in.txt that is not there to read is an empty input, said nowhere; one
// that is there but cannot be opened is a failure of the run, said once.
TEST(BigcalcEndToEnd, OpenFailures)
{
    const TempDir dir;
    const auto inTxt = dir.path() / "in.txt";
    const auto expectSilent = [&](const char* what, const RunOptions& options = {}) {
        const RunResult run = runBigcalcIn(dir.path(), options);
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(run.err, "") << what;
        EXPECT_EQ(run.status, 0) << what;
    };
    std::filesystem::create_directory(inTxt);
    expectSilent("a directory");
    std::filesystem::remove(inTxt);
    std::filesystem::create_symlink("in.txt", inTxt);
    expectSilent("a loop of links");
    std::filesystem::remove(inTxt);
    writeFile(dir.path() / "file", "+ 1 1\n");
    std::filesystem::create_symlink("file/in.txt", inTxt);
    expectSilent("a path through a file");
    std::filesystem::remove(inTxt);
    std::filesystem::create_symlink("nowhere", inTxt);
    expectSilent("a dangling link");
    std::filesystem::remove(inTxt);

    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the fault shim is preloaded only into the build's own bigcalc";
    }
    // Permissions, which root does not meet, and the system's own failures,
    // through the shim.
    writeFile(inTxt, "+ 1 1\n");
    for (const int error : {EACCES, EPERM, ENOENT}) {
        RunOptions options;
        options.environment = withFaults({"FAIL_OPEN=" + std::to_string(error)});
        expectSilent(std::strerror(error), options);
    }
    for (const int error : {EMFILE, ENFILE, ENOMEM, EIO}) {
        RunOptions options;
        options.environment = withFaults({"FAIL_OPEN=" + std::to_string(error)});
        const RunResult run = runBigcalcIn(dir.path(), options);
        EXPECT_EQ(run.out, "") << error;
        EXPECT_EQ(run.err, std::string("bigcalc: cannot open in.txt: ") + std::strerror(error) + "\n");
        EXPECT_EQ(run.status, 1) << error;
    }
    // A file that opened but whose kind cannot be learned is there, and not
    // read: a failure, never an empty run.
    for (const int error : {EIO, ENOMEM, EOVERFLOW}) {
        RunOptions options;
        options.environment = withFaults({"FAIL_FSTAT=" + std::to_string(error)});
        const RunResult run = runBigcalcIn(dir.path(), options);
        EXPECT_EQ(run.out, "") << error;
        EXPECT_EQ(run.err, std::string("bigcalc: cannot open in.txt: ") + std::strerror(error) + "\n");
        EXPECT_EQ(run.status, 1) << error;
    }
}

// A closed standard output is a write that cannot be made, said as such;
// in.txt, opened onto the lowest free descriptor, must not be taken for it.
// A closed standard input or error changes nothing of the run.
TEST(BigcalcEndToEnd, ClosedStandardDescriptors)
{
    const TempDir dir;
    writeFile(dir.path() / "in.txt", "* 6 7\n");
    RunOptions options;
    options.closed = {1};
    const RunResult closedOut = runBigcalcIn(dir.path(), options);
    EXPECT_EQ(closedOut.status, 1);
    EXPECT_EQ(closedOut.err, std::string("bigcalc: cannot write standard output: ") + std::strerror(EBADF) + "\n");
    // Through the shim, in.txt is opened only once every standard
    // descriptor is open again (the shim ends the run otherwise).
    const bool shim = !testingAnotherBuild();
    for (const std::vector<int>& closed : {std::vector<int>{0}, std::vector<int>{2}, std::vector<int>{0, 2}}) {
        options.closed = closed;
        if (shim) {
            options.environment = withFaults({"STANDARD_OPEN=1"});
        }
        const RunResult run = runBigcalcIn(dir.path(), options);
        EXPECT_EQ(run.status, 0) << closed.size() << " closed, the first " << closed.front();
        EXPECT_EQ(run.out, "1 42\n");
    }
    options.environment.clear();
    // With standard error closed too, a failure still fails the run.
    options.closed = {1, 2};
    EXPECT_EQ(runBigcalcIn(dir.path(), options).status, 1);
    if (!shim) {
        GTEST_SKIP() << "the fault shim is preloaded only into the build's own bigcalc";
    }
    // A closed descriptor that cannot be opened onto /dev/null (a full file
    // table) stops the run before in.txt is opened onto it, and nothing is
    // written anywhere but to a standard error that is open.
    for (const std::vector<int>& closed : {std::vector<int>{0}, std::vector<int>{2}}) {
        options.closed = closed;
        options.environment = withFaults({"FAIL_OPEN_NULL=" + std::to_string(ENFILE), "STANDARD_OPEN=1"});
        const RunResult run = runBigcalcIn(dir.path(), options);
        EXPECT_EQ(run.status, 1) << "closed " << closed.front();
        EXPECT_EQ(run.out, "") << "closed " << closed.front();
        EXPECT_EQ(run.err, closed.front() == 2
                               ? ""
                               : std::string("bigcalc: cannot open /dev/null: ") + std::strerror(ENFILE) + "\n");
        EXPECT_EQ(readFile(dir.path() / "in.txt"), "* 6 7\n");
    }
}

// Standard output is closed at the end, and a failed close is a failed
// write (a file system may report a delayed write error only there); after
// EINTR the descriptor is closed all the same, and the run has succeeded. A
// write that takes nothing and reports nothing is a device that takes no
// more: a failure, not a loop.
TEST(BigcalcEndToEnd, FailedCloseAndEmptyWritesAreFailedWrites)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the fault shim is preloaded only into the build's own bigcalc";
    }
    const std::string ioError = std::string("bigcalc: cannot write standard output: ") + std::strerror(EIO) + "\n";
    const struct {
        std::string fault;
        std::string out;
        std::string err;
        int status;
    } cases[] = {
        {"FAIL_CLOSE=" + std::to_string(EIO), "1 42\n", ioError, 1},
        {"FAIL_CLOSE=" + std::to_string(EINTR), "1 42\n", "", 0},
        {"WRITE_FAULTS=zero", "", ioError, 1},
    };
    for (const auto& fault : cases) {
        RunOptions options;
        options.environment = withFaults({fault.fault});
        const RunResult run = runBigcalc("* 6 7\n", options);
        EXPECT_EQ(run.out, fault.out) << fault.fault;
        EXPECT_EQ(run.err, fault.err) << fault.fault;
        EXPECT_EQ(run.status, fault.status) << fault.fault;
    }
}

// `bigcalc >> in.txt` would read its own lines back as records until the
// disk is full: it is refused before anything is read or written, as cat
// refuses it. `bigcalc > in.txt` empties the file first: an empty run.
TEST(BigcalcEndToEnd, OutputIntoTheInputIsRefused)
{
    const ManyRecords many = manyRecords();
    const TempDir dir;
    writeFile(dir.path() / "in.txt", many.input);
    RunOptions options;
    options.stdoutPath = (dir.path() / "in.txt").string();
    options.stdoutAppend = true;
    const RunResult appended = runBigcalcIn(dir.path(), options);
    EXPECT_EQ(appended.status, 1);
    EXPECT_EQ(appended.err, "bigcalc: in.txt: input file is output file\n");
    EXPECT_TRUE(readFile(dir.path() / "in.txt") == many.input);

    options.stdoutAppend = false;
    const RunResult emptied = runBigcalcIn(dir.path(), options);
    EXPECT_EQ(emptied.status, 0);
    EXPECT_EQ(emptied.err, "");
    EXPECT_EQ(readFile(dir.path() / "in.txt"), "");
}

// A read that fails before a write that fails: one line, the first failure.
TEST(BigcalcEndToEnd, OnlyTheFirstFailureIsSaid)
{
    if (testingAnotherBuild() || !std::ifstream("/dev/full")) {
        GTEST_SKIP() << "needs the fault shim and /dev/full";
    }
    const ManyRecords many = manyRecords();
    RunOptions options;
    options.stdoutPath = "/dev/full";
    options.environment = withFaults({"FAIL_READ_AFTER=1000"});
    const RunResult run = runBigcalc(many.input, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "bigcalc: cannot read in.txt: Input/output error\n");
}

// Runs in parallel share one standard error, as under xargs -P: each
// failure line arrives whole, never interleaved with another run's.
TEST(BigcalcEndToEnd, ParallelFailureLinesStayWhole)
{
    if (bigcalcLauncher() != nullptr || !std::ifstream("/dev/full")) {
        GTEST_SKIP() << "needs /dev/full and a bigcalc that runs without an emulator";
    }
    const TempDir dir;
    writeFile(dir.path() / "in.txt", "+ 1 1\n");
    const std::string errors = (dir.path() / "errors").string();
    const std::string command = "cd '" + dir.path().string() +
                                "' && seq 400 | xargs -P 8 -I {} sh -c '\"$0\" > /dev/full' '" + bigcalcUnderTest() +
                                "' 2>> '" + errors + "'";
    ASSERT_EQ(std::system(command.c_str()) == -1, false);
    std::istringstream lines(readFile(errors));
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_EQ(line, "bigcalc: cannot write standard output: No space left on device") << "line " << count + 1;
    }
    EXPECT_EQ(count, 400U);
}

// A write that fails is reported with its own errno, after the bytes that
// were written, also when it fails in the middle of a block or of a line.
TEST(BigcalcEndToEnd, FailedWriteReportsItsError)
{
    if (testingAnotherBuild()) {
        GTEST_SKIP() << "the fault shim is preloaded only into the build's own bigcalc";
    }
    const ManyRecords many = manyRecords();
    for (const std::size_t failAfter : {std::size_t{0}, std::size_t{5}, std::size_t{65536}, std::size_t{100000}}) {
        RunOptions options;
        options.environment = withFaults({"FAIL_WRITE_AFTER=" + std::to_string(failAfter), "WRITE_FAULTS=eintr"});
        const RunResult run = runBigcalc(many.input, options);
        EXPECT_EQ(run.out, many.want.substr(0, failAfter)) << failAfter;
        EXPECT_EQ(run.err, "bigcalc: cannot write standard output: Input/output error\n") << failAfter;
        EXPECT_EQ(run.status, 1) << failAfter;
    }
}

} // namespace
