/*
 * Maps font keys to font assets with a linear search over a list of pairs. A key without a pair is
 * logged by name and gives a default asset.
 */
#include "app/data/SOThemeFonts.h"

#include "engine/services/Log.h"

#include <string>
#include <utility>

namespace NoctavisTools {

namespace {
std::string FontKeyName(FontKey key) {
    switch (key) {
        case FontKey::Default: return "Default";
        case FontKey::V5Text: return "V5Text";
        case FontKey::V5Title: return "V5Title";
    }
    // Reached by a value that no case handles, such as one cast from an integer; the log then
    // shows its number.
    return std::to_string(static_cast<int>(key));
}
}  // namespace

SOThemeFonts::SOThemeFonts(std::vector<ThemeToFont> themeToFonts) : _themeToFonts(std::move(themeToFonts)) {}

SOThemeFonts SOThemeFonts::CreateDefault() {
    return SOThemeFonts({
        {FontKey::Default, {"DejaVu Sans"}},
        {FontKey::V5Text, {"EB Garamond", "lnum"}},
        {FontKey::V5Title, {"Blankenburg"}},
    });
}

FontAsset SOThemeFonts::GetFont(FontKey key) const {
    for (const auto& pair : _themeToFonts)
        if (pair.key == key) return pair.font;
    Engine::Log::Error("List of ThemeToPolice do not contain value for : " + FontKeyName(key));
    return {};
}

}  // namespace NoctavisTools
