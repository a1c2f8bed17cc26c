/*
 * Bundles the interface-text table name, the clan pictures and the theme fonts, and passes each
 * lookup on to the table that owns it. A missing key is handled there, with a logged error and a
 * default asset.
 */
#include "app/data/SOGameAssetReferences.h"

#include <utility>

namespace NoctavisTools {

SOGameAssetReferences::SOGameAssetReferences(std::string uiTexts, Engine::LocalizedText stringVa_,
                                             SOClanSprite sOClanSprite, SOThemeFonts sOThemeFonts)
    : _uiTexts(std::move(uiTexts)),
      stringVa(std::move(stringVa_)),
      _sOClanSprite(std::move(sOClanSprite)),
      _sOThemeFonts(std::move(sOThemeFonts)) {}

SOGameAssetReferences SOGameAssetReferences::CreateDefault(const SOKeysLibrary& keys) {
    // The library is read only during this call, and the picture tables keep their own copies of
    // its keys.
    return SOGameAssetReferences("UI Text", {}, SOClanSprite::CreateDefault(keys), SOThemeFonts::CreateDefault());
}

PictureAsset SOGameAssetReferences::GetClanSprite(std::string_view clan) const {
    return _sOClanSprite.clansToSprites().GetSprite(clan);
}

PictureAsset SOGameAssetReferences::GetClanTeethSprite(std::string_view clan) const {
    return _sOClanSprite.clansToTeethSprites().GetSprite(clan);
}

FontAsset SOGameAssetReferences::GetFont(FontKey key) const { return _sOThemeFonts.GetFont(key); }

}  // namespace NoctavisTools
