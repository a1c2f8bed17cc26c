#pragma once
// The clan pictures: each character type's own symbol (critical dice with clan dice,
// the character list's icon) and its symbol for a messy critical ("teeth").

#include "app/data/PictureAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace NoctavisTools {

class SOKeysLibrary;

struct ClanToSprite {
    std::string clan;
    PictureAsset sprite;
};

class ClansToSprites {
public:
    ClansToSprites() = default;
    explicit ClansToSprites(std::vector<ClanToSprite> resultsSpritesAssociation);

    // The picture of the first pair for that key; none and an error when there is none.
    PictureAsset GetSprite(std::string_view clan) const;

    const std::vector<ClanToSprite>& resultsSpritesAssociation() const { return _resultsSpritesAssociation; }

private:
    std::vector<ClanToSprite> _resultsSpritesAssociation;
};

class SOClanSprite {
public:
    SOClanSprite(ClansToSprites clansToSprites, ClansToSprites clansToTeethSprites);

    // One picture pair per key of the character-type lists (human types, clanless,
    // clans): "pictures/clans/<key>.svg" and "pictures/clans/<key>_teeth.svg", key in
    // lower case.
    static SOClanSprite CreateDefault(const SOKeysLibrary& keys);

    const ClansToSprites& clansToSprites() const { return _clansToSprites; }
    const ClansToSprites& clansToTeethSprites() const { return _clansToTeethSprites; }

private:
    ClansToSprites _clansToSprites;
    ClansToSprites _clansToTeethSprites;
};

}  // namespace NoctavisTools
