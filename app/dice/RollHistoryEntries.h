#pragma once
// Between the roll screen and its history: the record of a roll made on a tab, and an
// entry of the history in words in the current language, as plain text.

#include <cstdint>
#include <string>
#include <vector>

#include "app/data/RollRecord.h"

namespace NoctavisTools {

class OptionView;

// A roll made now on `tab` (none: the free tab), of dice holding the values 0 to 9 the
// table holds, `hunger` hunger dice first.
RollRecord NewRollRecord(const OptionView* tab, int32_t hunger, const std::vector<int32_t>& values);
// A rouse check made now on `tab`.
RollRecord NewRouseRecord(const OptionView* tab, int32_t face);

// The reading of the faces by the outcome rules, the parts joined with " · ".
std::string HistoryReading(const std::vector<int32_t>& faces, int32_t hunger, std::optional<int32_t> difficulty);
// Lines: when and on which tab; the pool, its hunger and its difficulty; the faces; the
// reading; then each reroll, its faces and the new reading. A rouse check takes two lines.
std::string HistoryEntryText(const RollRecord& record);

}  // namespace NoctavisTools
