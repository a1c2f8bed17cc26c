#pragma once
// What the app says about itself.

#include <string_view>

namespace Engine {

class Application {
public:
    static constexpr std::string_view productName() { return "NoctavisTools"; }
    // The build's version, e.g. "0.1.0".
    static constexpr std::string_view version() { return NOCTAVIS_VERSION; }
    // The reverse-DNS id of the desktop entry, the icons, the AppStream data and the
    // window class, e.g. "org.noctavistools.NoctavisTools".
    static constexpr std::string_view id() { return NOCTAVIS_APP_ID; }
};

}  // namespace Engine
