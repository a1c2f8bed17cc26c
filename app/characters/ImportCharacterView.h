#pragma once
// The character list's tile after the create tile: it imports a character file. It is
// the create tile's kind of button with its own caption and picture.

#include "app/characters/CreateCharacterView.h"

namespace NoctavisTools {

class ImportCharacterView final : public CreateCharacterView {};

}  // namespace NoctavisTools
