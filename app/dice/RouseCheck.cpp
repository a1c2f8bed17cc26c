/*
 * Draws the die, judges the face and applies a failure to a stored character, changing the record
 * in memory first and undoing that if the write fails.
 */
#include "app/dice/RouseCheck.h"

#include <algorithm>

#include "app/data/CharacterData.h"
#include "app/data/GameDataManager.h"
#include "engine/services/Random.h"

namespace NoctavisTools::RouseCheck {

int32_t Roll() { return Engine::Random::Range(1, 11); }

bool Passes(int32_t face) { return face >= 6; }

Raise RaiseHunger(CharacterData& character, GameDataManager& store) {
    if (character.hunger >= MAX_HUNGER) return Raise::AlreadyFull;
    const int32_t before = character.hunger;
    // A negative hunger counts as 0, so -2 becomes 1.
    character.hunger = std::max(before, 0) + 1;
    if (store.EditKindredData(character, true)) return Raise::Raised;
    character.hunger = before;
    return Raise::NotSaved;
}

}  // namespace NoctavisTools::RouseCheck
