#pragma once
// The asset tables the root service object holds: the interface-text table name,
// the clan pictures and the theme fonts.

#include "app/data/FontAsset.h"
#include "app/data/FontKey.h"
#include "app/data/PictureAsset.h"
#include "app/data/SOClanSprite.h"
#include "app/data/SOThemeFonts.h"
#include "engine/services/LocalizedText.h"

#include <string>
#include <string_view>

namespace NoctavisTools {

class SOKeysLibrary;

class SOGameAssetReferences {
public:
    SOGameAssetReferences(std::string uiTexts, Engine::LocalizedText stringVa, SOClanSprite sOClanSprite,
                          SOThemeFonts sOThemeFonts);

    // The "UI Text" table with the default pictures (one per key of the given lists)
    // and fonts.
    static SOGameAssetReferences CreateDefault(const SOKeysLibrary& keys);

    // Name of the interface-text string table.
    const std::string& uiTexts() const { return _uiTexts; }
    PictureAsset GetClanSprite(std::string_view clan) const;
    PictureAsset GetClanTeethSprite(std::string_view clan) const;
    FontAsset GetFont(FontKey key) const;

    const SOClanSprite& clanSprite() const { return _sOClanSprite; }
    const SOThemeFonts& themeFonts() const { return _sOThemeFonts; }

private:
    std::string _uiTexts;
    Engine::LocalizedText stringVa;  // kept with the asset, not read by the code
    SOClanSprite _sOClanSprite;
    SOThemeFonts _sOThemeFonts;
};

}  // namespace NoctavisTools
