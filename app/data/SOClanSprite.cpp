/*
 * Finds a character type's picture with a linear, case-sensitive search over pairs of key and
 * picture, and builds two such tables from the key lists. Symbols and teeth are filled in the same
 * loop, so a key found in one default table is also in the other.
 */
#include "app/data/SOClanSprite.h"

#include "app/data/KeyTypes.h"
#include "app/data/SOKeysLibrary.h"
#include "engine/services/Log.h"

#include <utility>

namespace NoctavisTools {

ClansToSprites::ClansToSprites(std::vector<ClanToSprite> resultsSpritesAssociation)
    : _resultsSpritesAssociation(std::move(resultsSpritesAssociation)) {}

PictureAsset ClansToSprites::GetSprite(std::string_view clan) const {
    for (const auto& pair : _resultsSpritesAssociation)
        if (pair.clan == clan) return pair.sprite;
    Engine::Log::Error("List of DiceV5ResultToSprite do not contain value for : " + std::string(clan));
    return {};
}

SOClanSprite::SOClanSprite(ClansToSprites clansToSprites, ClansToSprites clansToTeethSprites)
    : _clansToSprites(std::move(clansToSprites)), _clansToTeethSprites(std::move(clansToTeethSprites)) {}

SOClanSprite SOClanSprite::CreateDefault(const SOKeysLibrary& keys) {
    std::vector<ClanToSprite> symbols;
    std::vector<ClanToSprite> teeth;
    // A type without a list adds no pictures: GetKeysOfType logs the error and returns an empty
    // list.
    for (const char* type : {KeyTypes::HUMAN_TYPE, KeyTypes::CLANLESS_TYPE, KeyTypes::CLANS}) {
        for (const auto& key : keys.GetKeysOfType(type)) {
            std::string file;
            // Only A to Z change: "THIN-BLOOD" gives "pictures/clans/thin-blood.svg" and
            // "pictures/clans/thin-blood_teeth.svg".
            for (char c : key) file += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            symbols.push_back({key, {"pictures/clans/" + file + ".svg"}});
            teeth.push_back({key, {"pictures/clans/" + file + "_teeth.svg"}});
        }
    }
    return SOClanSprite(ClansToSprites(std::move(symbols)), ClansToSprites(std::move(teeth)));
}

}  // namespace NoctavisTools
