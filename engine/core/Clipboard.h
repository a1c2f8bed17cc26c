#pragma once
// Text copy and paste. The window backend installs the system clipboard; otherwise
// an in-memory one is used.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Clipboard {
public:
    class Provider {
    public:
        virtual ~Provider() = default;
        virtual std::string GetText() = 0;
        virtual void SetText(std::string_view text) = 0;
    };

    static std::string GetText();
    static void SetText(std::string_view text);
    // nullptr restores the in-memory clipboard.
    static void SetProvider(std::unique_ptr<Provider> provider);
};

}  // namespace Engine
