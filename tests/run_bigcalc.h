#pragma once

// Runs the real bigcalc binary in a fresh temporary directory, as a user
// would: "in.txt" there, standard output and error captured to files.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The bigcalc under test: the build's own, or the one named by the
// environment: BIGCALC_UNDER_TEST, a build for another machine, run by
// BIGCALC_LAUNCHER (such as qemu-s390x) when that is set.
inline const char* bigcalcUnderTest()
{
    const char* other = std::getenv("BIGCALC_UNDER_TEST");
    return other != nullptr && *other != '\0' ? other : BIGCALC_PATH;
}

inline const char* bigcalcLauncher()
{
    const char* launcher = std::getenv("BIGCALC_LAUNCHER");
    return launcher != nullptr && *launcher != '\0' ? launcher : nullptr;
}

// A bigcalc built elsewhere is linked statically and may run under an
// emulator: a preloaded library and a limit on the address space, which the
// tests of faults and of memory use, do not reach it as they would.
inline bool testingAnotherBuild() { return bigcalcUnderTest() != std::string_view(BIGCALC_PATH); }

struct RunResult {
    int status = -1; // exit status, or -1 when bigcalc did not exit normally
    int signal = 0;  // the signal that ended it, when one did
    std::string out;
    std::string err;
};

// A temporary directory that removes itself.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bigcalc-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

struct RunOptions {
    std::string stdoutPath;               // default: a file in the directory
    bool stdoutAppend = false;            // stdoutPath opened as `>>` opens it, not as `>`
    bool stdoutClosedPipe = false;        // standard output a pipe nobody reads
    bool stdoutSlowPipe = false;          // a non-blocking pipe, read 4 KiB a millisecond
    bool ignoreSigpipe = false;           // bigcalc starts with SIGPIPE ignored
    std::vector<int> closed;              // standard descriptors bigcalc starts without
    std::size_t addressSpaceLimit = 0;    // bytes of virtual memory; 0 for none
    std::vector<std::string> environment; // "NAME=value" entries to add
};

// Runs bigcalc in `dir`, whose in.txt the caller has written (or not).
inline RunResult runBigcalcIn(const std::filesystem::path& dir, const RunOptions& options = {},
                              const char* argument = nullptr)
{
    const std::string outPath = options.stdoutPath.empty() ? (dir / "stdout").string() : options.stdoutPath;
    const std::string errPath = (dir / "stderr").string();
    std::vector<std::string> environment = options.environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    int slowPipe[2] = {-1, -1};
    if (options.stdoutSlowPipe && pipe(slowPipe) != 0) {
        std::abort();
    }
    const char* const program = bigcalcUnderTest();
    const char* const launcher = bigcalcLauncher();
    char* const plainArgv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    char* const launchedArgv[] = {const_cast<char*>(launcher), const_cast<char*>(program), const_cast<char*>(argument),
                                  nullptr};
    const pid_t child = fork();
    if (child == 0) {
        // Only async-signal-safe calls from here to exec.
        int out = -1;
        if (options.stdoutClosedPipe) {
            int ends[2];
            if (pipe(ends) == 0) {
                close(ends[0]);
                out = ends[1];
            }
        } else if (options.stdoutSlowPipe) {
            close(slowPipe[0]);
            out = slowPipe[1];
            // A flag of the open pipe itself, so bigcalc sees it as its caller left it.
            fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);
        } else {
            out = open(outPath.c_str(), O_WRONLY | O_CREAT | (options.stdoutAppend ? O_APPEND : O_TRUNC), 0600);
        }
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int devNull = open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || devNull < 0 || chdir(dir.c_str()) != 0) {
            _exit(126);
        }
        dup2(devNull, 0);
        dup2(out, 1);
        dup2(err, 2);
        for (const int fd : options.closed) {
            close(fd);
        }
        signal(SIGPIPE, options.ignoreSigpipe ? SIG_IGN : SIG_DFL); // kept across exec
        if (options.addressSpaceLimit != 0) {
            const rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        if (launcher != nullptr) {
            execvpe(launcher, launchedArgv, envp.data());
        } else {
            execve(program, plainArgv, envp.data());
        }
        _exit(127);
    }
    RunResult result;
    if (options.stdoutSlowPipe) {
        // Drained slowly, so that the pipe is full most of the time and
        // bigcalc's writes would block.
        close(slowPipe[1]);
        char chunk[4096];
        ssize_t count = 0;
        while ((count = read(slowPipe[0], chunk, sizeof chunk)) != 0) {
            if (count > 0) {
                result.out.append(chunk, static_cast<std::size_t>(count));
                usleep(1000);
            } else if (errno != EINTR) {
                break;
            }
        }
        close(slowPipe[0]);
    }
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    result.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
    if (options.stdoutPath.empty() && !options.stdoutClosedPipe && !options.stdoutSlowPipe) {
        result.out = readFile(outPath);
    }
    result.err = readFile(errPath);
    return result;
}

// Runs bigcalc on `input` as the content of in.txt.
inline RunResult runBigcalc(const std::string& input, const RunOptions& options = {})
{
    const TempDir dir;
    writeFile(dir.path() / "in.txt", input);
    return runBigcalcIn(dir.path(), options);
}
