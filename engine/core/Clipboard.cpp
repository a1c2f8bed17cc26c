/*
 * Routes text copy and paste through one provider shared by the whole process, which starts as an
 * in-memory store and can be swapped at run time.
 */
#include "engine/core/Clipboard.h"

namespace Engine {

namespace {

class MemoryClipboard : public Clipboard::Provider {
public:
    std::string GetText() override { return _text; }
    void SetText(std::string_view text) override { _text = std::string(text); }

private:
    std::string _text;
};

std::unique_ptr<Clipboard::Provider>& Current() {
    static std::unique_ptr<Clipboard::Provider> provider = std::make_unique<MemoryClipboard>();
    return provider;
}

}  // namespace

std::string Clipboard::GetText() { return Current()->GetText(); }
void Clipboard::SetText(std::string_view text) { Current()->SetText(text); }

void Clipboard::SetProvider(std::unique_ptr<Provider> provider) {
    // Assigning destroys the previous provider, and with it text held in memory.
    Current() = provider ? std::move(provider) : std::make_unique<MemoryClipboard>();
}

}  // namespace Engine
