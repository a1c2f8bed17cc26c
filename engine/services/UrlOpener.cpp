/*
 * Hands an address to one process-wide launcher when one is set, and otherwise spawns xdg-open and
 * returns without waiting for it to finish.
 */
#include "engine/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/services/Log.h"

extern char** environ;

namespace Engine {

namespace {

// xdg-open as a child process of its own; a thread reaps it so that it leaves no zombie.
bool SpawnOpener(const std::string& address) {
    // posix_spawnp wants writable char pointers, so both strings are local copies that outlive the
    // call.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    // The error number is the return value, not errno. A true result means only that the process
    // started; its exit status is dropped.
    if (error != 0) {
        Log::Error("Could not start xdg-open for " + address + " : " + std::strerror(error));
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

UrlOpener::Launcher& Current() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

}  // namespace

bool UrlOpener::OpenURL(std::string_view address) {
    const std::string text(address);
    return Current() ? Current()(text) : SpawnOpener(text);
}

void UrlOpener::SetLauncher(Launcher launcher) { Current() = std::move(launcher); }

}  // namespace Engine
