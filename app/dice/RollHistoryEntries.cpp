/*
 * Turns rolls and rouse checks into records, and records into plain text. Both record makers start
 * from Begun, which stamps the time, character and difficulty, then add their faces.
 * HistoryEntryText works back from a record, using FacesLine for the dice and HistoryReading for
 * their meaning, once for the roll and once after each reroll. Records keep printed faces from 1
 * to 10 while the outcome rules take 0 to 9, and the hunger dice come first throughout.
 */
#include "app/dice/RollHistoryEntries.h"

#include <ctime>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/RouseCheck.h"
#include "app/dice/V5OutcomeRules.h"
#include "app/shell/ApplicationManager.h"
#include "app/texts/Wordings.h"

namespace NoctavisTools {

namespace {

RollRecord Begun(const OptionView* tab) {
    RollRecord record;
    record.when = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // A character without a name is stored as an empty string, not as no character:
    // HistoryEntryText puts the slider wording only where the optional is empty.
    if (const auto* character = dynamic_cast<const CharacterOptionView*>(tab); character && character->character())
        record.character = character->character()->name.value_or(std::string());
    if (tab) record.difficulty = tab->difficulty();
    return record;
}

std::string LocalTime(RollRecord::Time when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would use a shared one.
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Adds `item` to a list of words separated by `separator`.
void Append(std::string& list, const std::string& item, const char* separator = " ") {
    if (!list.empty()) list.append(separator);
    list.append(item);
}

std::string Faces(const std::vector<int32_t>& faces, size_t from, size_t to) {
    std::string text;
    // The range is half open and also stops at the end of the faces, so a hunger count above the
    // number of dice is harmless here.
    for (size_t i = from; i < to && i < faces.size(); ++i) Append(text, std::to_string(faces[i]));
    return text;
}

// "Hunger: 10 1 · Normal: 8 6 4", either part left out when it has no die.
std::string FacesLine(const std::vector<int32_t>& faces, int32_t hunger) {
    const auto& txt = ApplicationManager::txt();
    // Faces 10 1 8 6 4 with hunger 2 split at index 2: 10 1 are the hunger part and 8 6 4 the
    // normal part.
    const size_t split = static_cast<size_t>(std::max(hunger, 0));
    std::string line;
    if (split > 0) line = Wording(txt.historyHungerFaces(), {Faces(faces, 0, split)});
    if (faces.size() > split) Append(line, Wording(txt.historyNormalFaces(), {Faces(faces, split, faces.size())}), " · ");
    return line;
}

}  // namespace

RollRecord NewRollRecord(const OptionView* tab, int32_t hunger, const std::vector<int32_t>& values) {
    RollRecord record = Begun(tab);
    // The record never claims more hunger dice than it has dice: hunger 5 with 3 values is kept as
    // 3.
    record.hunger = std::clamp(hunger, 0, static_cast<int32_t>(values.size()));
    record.faces.reserve(values.size());
    // Table values start at 0, so 9 is stored as face 10.
    for (int32_t value : values) record.faces.push_back(value + 1);
    return record;
}

RollRecord NewRouseRecord(const OptionView* tab, int32_t face) {
    RollRecord record = Begun(tab);
    record.rouse = true;
    // The face is stored as given, without the added one that NewRollRecord applies to values.
    record.faces = {face};
    return record;
}

std::string HistoryReading(const std::vector<int32_t>& faces, int32_t hunger, std::optional<int32_t> difficulty) {
    std::vector<V5Die> dice;
    dice.reserve(faces.size());
    // A die's position decides its kind. With hunger 1, faces 1 and 10 become a hunger die of
    // value 0 and a normal die of value 9.
    for (size_t i = 0; i < faces.size(); ++i) dice.push_back({static_cast<int32_t>(i) < hunger, faces[i] - 1});
    const V5Outcome outcome = V5OutcomeRules::Read(V5RollCounts::Of(dice), difficulty);
    std::string text;
    for (const V5ReadingPart& part : V5OutcomeRules::ReadingParts(outcome)) {
        // Each part names its wording by key in the interface-text table, and its value is passed
        // as the argument.
        const Engine::LocalizedText entry{SOUITextLocalizeStringCollection::UI_TEXT_TABLE, std::string(part.key)};
        Append(text, Wording(entry, {std::to_string(part.value)}), " · ");
    }
    return text;
}

std::string HistoryEntryText(const RollRecord& record) {
    const auto& txt = ApplicationManager::txt();
    std::string text = LocalTime(record.when) + " · " + record.character.value_or(Wording(txt.slider()));
    // A rouse check ends here with its face and result; its difficulty is not written.
    if (record.rouse && !record.faces.empty()) {
        const int32_t face = record.faces.front();
        const auto& result = RouseCheck::Passes(face) ? txt.rousePassedShort() : txt.rouseFailedShort();
        return text + "\n" + Wording(txt.historyRouse(), {std::to_string(face), Wording(result)});
    }
    const std::string difficulty = record.difficulty
                                       ? Wording(txt.historyDifficulty(), {std::to_string(*record.difficulty)})
                                       : Wording(txt.historyNoDifficulty());
    Append(text, record.pool() == 1 ? Wording(txt.historyPoolOne()) : Wording(txt.historyPool(), {std::to_string(record.pool())}),
           "\n");
    Append(text, record.hunger > 0 ? Wording(txt.historyHunger(), {std::to_string(record.hunger)})
                                   : Wording(txt.historyNoHunger()),
           ", ");
    Append(text, difficulty, " · ");
    Append(text, FacesLine(record.faces, record.hunger), "\n");
    Append(text, HistoryReading(record.faces, record.hunger, record.difficulty), "\n");
    for (size_t r = 0; r < record.rerolls.size(); ++r) {
        // The faces as they stood just before reroll r, since later rerolls start from the earlier
        // ones' results.
        const std::vector<int32_t> before = record.FacesAfter(r);
        const RollRecord::Reroll& reroll = record.rerolls[r];
        std::string from, to;
        for (size_t i = 0; i < reroll.dice.size() && i < reroll.faces.size(); ++i) {
            const size_t at = static_cast<size_t>(reroll.dice[i]);
            // An index beyond the dice is written as 0 instead of being read out of bounds. With
            // faces 10 1 8 6 4, rerolling dice 3 and 4 into 9 and 2 gives "6 4" and "9 2".
            Append(from, std::to_string(at < before.size() ? before[at] : 0));
            Append(to, std::to_string(reroll.faces[i]));
        }
        Append(text, "    " + Wording(txt.historyReroll(), {from, to}), "\n");
        // Reads the whole pool after this reroll, not just the rerolled dice, against the same
        // hunger and difficulty.
        Append(text, HistoryReading(record.FacesAfter(r + 1), record.hunger, record.difficulty), " · ");
    }
    return text;
}

}  // namespace NoctavisTools
