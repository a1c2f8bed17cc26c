#pragma once
// The fonts themes choose from, by font key.

#include "app/data/FontAsset.h"
#include "app/data/FontKey.h"

#include <vector>

namespace NoctavisTools {

struct ThemeToFont {
    FontKey key;
    FontAsset font;
};

class SOThemeFonts {
public:
    explicit SOThemeFonts(std::vector<ThemeToFont> themeToFonts);

    // "DejaVu Sans" for Default, "EB Garamond" for V5Text, "Blankenburg" for V5Title;
    // characters a face lacks fall back to fontconfig's "Noto Sans". The serif face is
    // drawn with lining figures: its own old-style "1" and "0" read as "I" and "o".
    static SOThemeFonts CreateDefault();

    // The font of the first pair with that key; none and an error when there is none.
    FontAsset GetFont(FontKey key) const;

    const std::vector<ThemeToFont>& themeToFonts() const { return _themeToFonts; }

private:
    std::vector<ThemeToFont> _themeToFonts;
};

}  // namespace NoctavisTools
