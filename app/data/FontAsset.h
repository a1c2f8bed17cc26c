#pragma once
// A font of the asset tables: a fontconfig family name and the OpenType features the app
// draws it with. An empty name is "none".

#include <string>

namespace NoctavisTools {

struct FontAsset {
    std::string family;         // e.g. "EB Garamond"
    std::string features = {};  // CSS syntax, e.g. "lnum"

    bool IsNone() const { return family.empty(); }
    friend bool operator==(const FontAsset&, const FontAsset&) = default;
};

}  // namespace NoctavisTools
