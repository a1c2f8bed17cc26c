#pragma once
// The rouse check: one die, 6 to 10 passes and 1 to 5 fails; a failure raises the
// character's hunger by one, up to MAX_HUNGER, on the stored sheet.

#include <cstdint>

namespace NoctavisTools {

class CharacterData;
class GameDataManager;

namespace RouseCheck {

constexpr int32_t MAX_HUNGER = 5;

// A face from 1 to 10, drawn from the app's random source (so seeds fix it).
int32_t Roll();
bool Passes(int32_t face);

enum class Raise { Raised, AlreadyFull, NotSaved };
// One more hunger on `character` (a record of `store`), written through the store. At
// MAX_HUNGER or more nothing changes; a failed write puts the hunger back.
Raise RaiseHunger(CharacterData& character, GameDataManager& store);

}  // namespace RouseCheck
}  // namespace NoctavisTools
