#pragma once
// Opens an address with the desktop's opener (xdg-open). The address is handed over as
// one argument of its own, never through a shell, so no part of it can become a
// command; which addresses are fit to open is the caller's decision. Tests replace the
// launcher.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class UrlOpener {
public:
    using Launcher = std::function<bool(const std::string& address)>;

    // False (logged) when the opener could not be started.
    static bool OpenURL(std::string_view address);
    // Replaces the launcher; an empty one restores xdg-open.
    static void SetLauncher(Launcher launcher);
};

// Installs a launcher for the scope of a test and restores xdg-open after.
class ScopedUrlLauncher {
public:
    explicit ScopedUrlLauncher(UrlOpener::Launcher launcher) { UrlOpener::SetLauncher(std::move(launcher)); }
    ~ScopedUrlLauncher() { UrlOpener::SetLauncher(nullptr); }
    ScopedUrlLauncher(const ScopedUrlLauncher&) = delete;
    ScopedUrlLauncher& operator=(const ScopedUrlLauncher&) = delete;
};

}  // namespace Engine
