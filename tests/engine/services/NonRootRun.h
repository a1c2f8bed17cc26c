#pragma once
// Runs a test as a user who is not root. Root passes every permission check, so a test of
// modes, unreadable files or locks shows nothing as root; there the test program runs the
// one test again as the user nobody, through setpriv, and takes its outcome.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

class NonRootRun {
public:
    static constexpr uid_t NOBODY = 65534;

    // As root: runs the current test in a child as nobody and reports its outcome here.
    static void RunCurrentTestAsNobody() {
        const char* setpriv = nullptr;
        for (const char* candidate : {"/usr/bin/setpriv", "/bin/setpriv"})
            if (::access(candidate, X_OK) == 0) setpriv = candidate;
        if (!setpriv) GTEST_SKIP() << "setpriv (util-linux) is missing: this test needs a user who is not root";

        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
        const std::string uid = "--reuid=" + std::to_string(NOBODY), gid = "--regid=" + std::to_string(NOBODY);
        std::vector<const char*> argv = {setpriv, uid.c_str(), gid.c_str(), "--clear-groups",
                                         self.c_str(), filter.c_str(), "--gtest_color=no", nullptr};

        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execv(setpriv, const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string output;
        char chunk[4096];
        for (ssize_t got; (got = ::read(out[0], chunk, sizeof chunk)) != 0;) {
            if (got > 0) output.append(chunk, static_cast<size_t>(got));
            else if (errno != EINTR) break;
        }
        ::close(out[0]);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (code == 126 || code == 127)
            GTEST_SKIP() << "the test program cannot run as nobody (" << self << "):\n" << output;
        if (output.find("[  SKIPPED ] 1 test") != std::string::npos) GTEST_SKIP() << "as nobody:\n" << output;
        if (code != 0 || output.find("[  PASSED  ] 1 test") == std::string::npos)
            ADD_FAILURE() << "as nobody, exit " << code << ":\n" << output;
    }
};

// The first line of a test that must not run as root.
#define RUN_AS_NON_ROOT()                               \
    do {                                                \
        if (::geteuid() == 0) {                         \
            NonRootRun::RunCurrentTestAsNobody();       \
            return;                                     \
        }                                               \
    } while (0)
