#pragma once
// The tables the dice roller's screens read: the interface-text catalogue, the key lists
// and the clan pictures. Made on first use; read-only.

#include "app/data/SOClanSprite.h"
#include "app/data/SOKeysLibrary.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"

namespace NoctavisTools {

const SOUITextLocalizeStringCollection& UITexts();
const SOKeysLibrary& KeysLibrary();
const SOClanSprite& ClanSprites();

}  // namespace NoctavisTools
