#pragma once
// The app's own program run as a separate process (headless), with its environment
// changed for the run and its error stream written to a file.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace NoctavisTools::Testing {

class AppProcess {
public:
    // Starts the app headless; its stderr goes to a file.
    AppProcess(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               const std::filesystem::path& errors) {
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!env.contains(entry.substr(0, entry.find('=')))) environment.push_back(entry);
        }
        for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
        std::vector<char*> argv{const_cast<char*>(NOCTAVIS_APP_PROGRAM)}, envp;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        _started = ::posix_spawn(&_pid, NOCTAVIS_APP_PROGRAM, &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~AppProcess() {
        if (_started && !_ended) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
    }
    bool started() const { return _started; }
    // The exit code, or 128 + the signal that ended it.
    int Wait() {
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
        _ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    void Kill() { ::kill(_pid, SIGKILL); }

private:
    pid_t _pid = -1;
    bool _started = false;
    bool _ended = false;
};

}  // namespace NoctavisTools::Testing
