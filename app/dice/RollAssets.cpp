/*
 * Holds each table in a function-local static, built at its first call. The clan pictures are
 * created from the key lists, so ClanSprites calls KeysLibrary itself.
 */
#include "app/dice/RollAssets.h"

namespace NoctavisTools {

const SOUITextLocalizeStringCollection& UITexts() {
    static const SOUITextLocalizeStringCollection catalogue;
    return catalogue;
}

const SOKeysLibrary& KeysLibrary() {
    static const SOKeysLibrary keys = SOKeysLibrary::CreateDefault();
    return keys;
}

const SOClanSprite& ClanSprites() {
    static const SOClanSprite sprites = SOClanSprite::CreateDefault(KeysLibrary());
    return sprites;
}

}  // namespace NoctavisTools
