/*
 * Stores both counts unsigned and converts at the edges: negatives are cut to 0 on entry, and
 * large counts are capped on reading.
 */
#include "app/dice/RollData.h"

#include <algorithm>
#include <limits>

namespace NoctavisTools {

namespace {
constexpr uint32_t INT32_LIMIT = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());

uint32_t FromSigned(int32_t count) { return static_cast<uint32_t>(std::max(count, 0)); }
// 3000000000 reads as 2147483647; a plain cast would give -1294967296.
int32_t ToSigned(uint32_t count) { return static_cast<int32_t>(std::min(count, INT32_LIMIT)); }
}  // namespace

RollData::RollData(int32_t nbDice, int32_t nbHunger) : _nbDice(FromSigned(nbDice)), _nbHunger(FromSigned(nbHunger)) {}

RollData::RollData(uint32_t nbDice, uint32_t nbHunger) : _nbDice(nbDice), _nbHunger(nbHunger) {}

int32_t RollData::nbDice() const { return ToSigned(_nbDice); }

int32_t RollData::nbHunger() const { return ToSigned(_nbHunger); }

}  // namespace NoctavisTools
