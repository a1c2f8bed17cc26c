/*
 * Converts a roll to and from the dictionary stored in the history file, and works out which faces
 * its dice show after rerolls. The original faces are never overwritten: each reroll is kept as
 * positions and new faces, and FacesAfter replays them on a copy. Reading is strict, and each rule
 * broken throws, which makes the history's Parse give up the whole file rather than a single roll.
 * FromDictionary has to read the faces before the hunger count and the rerolls, because both are
 * checked against the number of dice.
 */
#include "app/data/RollRecord.h"

#include <ctime>
#include <stdexcept>

#include "app/data/RecordFields.h"
#include "vyrspace/json/VyrConvert.h"

namespace NoctavisTools {

namespace {

constexpr int32_t LOWEST_FACE = 1;
constexpr int32_t HIGHEST_FACE = 10;

VyrSpace::List IntList(const std::vector<int32_t>& values) {
    VyrSpace::List list;
    list.reserve(values.size());
    for (int32_t value : values) list.emplace_back(value);
    return list;
}

// The list returned is the dictionary's own, so the dictionary has to outlive its use.
const VyrSpace::List& RequireList(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    const VyrSpace::Value* value = dictionary.Find(key);
    if (!value || !value->IsList()) RecordFields::ThrowShape(key, "a list");
    return value->AsList();
}

std::vector<int32_t> ReadInts(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    std::vector<int32_t> values;
    for (const VyrSpace::Value& value : RequireList(dictionary, key)) {
        // Tested before the conversion, whose fallback of 0 could otherwise stand in for an entry
        // that is no number.
        if (!value.IsNumber()) RecordFields::ThrowShape(key, "a list of whole numbers");
        values.push_back(VyrSpace::VyrConvert::ToInt32(value, 0));
    }
    return values;
}

// Both ends are allowed and an empty list passes, so a roll without dice is accepted.
void RequireFaces(const std::vector<int32_t>& faces) {
    for (int32_t face : faces)
        if (face < LOWEST_FACE || face > HIGHEST_FACE)
            throw std::runtime_error("a die shows " + std::to_string(face) + ", not 1 to 10");
}

// Written in UTC to whole seconds: a default Time gives "1970-01-01T00:00:00Z", 20 characters and
// the end mark in a buffer of 32.
std::string TimeText(RollRecord::Time when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

// Later rerolls overwrite earlier ones. With faces 3, 7, 10, a first reroll of dice 0 and 1 to 6
// and 2 gives 6, 2, 10; a second of die 0 to 9 gives 9, 2, 10, while a count of 1 still gives 6,
// 2, 10. A count past the end applies all rerolls. The bounds tests matter for records built in
// code, which have not passed FromDictionary: positions outside the roll and unpaired entries are
// ignored.
std::vector<int32_t> RollRecord::FacesAfter(size_t rerollCount) const {
    std::vector<int32_t> shown = faces;
    for (size_t r = 0; r < rerollCount && r < rerolls.size(); ++r)
        for (size_t i = 0; i < rerolls[r].dice.size() && i < rerolls[r].faces.size(); ++i)
            if (const int32_t at = rerolls[r].dice[i]; at >= 0 && static_cast<size_t>(at) < shown.size())
                shown[static_cast<size_t>(at)] = rerolls[r].faces[i];
    return shown;
}

std::vector<int32_t> RollRecord::FinalFaces() const { return FacesAfter(rerolls.size()); }

VyrSpace::Dictionary RollRecord::ToDictionary() const {
    VyrSpace::Dictionary dictionary;
    dictionary.Set("when", TimeText(when));
    dictionary.Set("character", RecordFields::TextValue(character));
    dictionary.Set("hunger", hunger);
    dictionary.Set("difficulty", difficulty ? VyrSpace::Value(*difficulty) : VyrSpace::Value());
    // Left out when false; FromDictionary then keeps the member's default of false.
    if (rouse) dictionary.Set("rouse", true);
    dictionary.Set("faces", IntList(faces));
    VyrSpace::List rerollList;
    rerollList.reserve(rerolls.size());
    for (const Reroll& reroll : rerolls) {
        VyrSpace::Dictionary entry;
        entry.Set("dice", IntList(reroll.dice));
        entry.Set("faces", IntList(reroll.faces));
        rerollList.emplace_back(std::move(entry));
    }
    dictionary.Set("rerolls", std::move(rerollList));
    return dictionary;
}

RollRecord RollRecord::FromDictionary(const VyrSpace::Dictionary& dictionary) {
    RollRecord record;
    const VyrSpace::Value* when = dictionary.Find("when");
    if (!when) throw std::runtime_error("\"when\" is missing");
    // Rounded down to the whole seconds that Time holds and TimeText writes, so a time of 12.9
    // seconds becomes 12.
    record.when = std::chrono::floor<std::chrono::seconds>(VyrSpace::VyrConvert::ToDateTime(*when));
    record.character = RecordFields::ReadText(dictionary, "character");
    record.hunger = RecordFields::ReadInt(dictionary, "hunger", 0);
    if (const VyrSpace::Value* difficulty = dictionary.Find("difficulty"); difficulty && !difficulty->IsNull())
        record.difficulty = VyrSpace::VyrConvert::ToInt32(*difficulty, 0);
    if (const VyrSpace::Value* rouse = dictionary.Find("rouse"))
        record.rouse = VyrSpace::VyrConvert::ToBool(*rouse, false);
    record.faces = ReadInts(dictionary, "faces");
    RequireFaces(record.faces);
    // Hunger dice are counted among the faces, so five faces allow 0 to 5.
    if (record.hunger < 0 || record.hunger > record.pool())
        throw std::runtime_error("\"hunger\" counts " + std::to_string(record.hunger) + " of " +
                                 std::to_string(record.pool()) + " dice");
    if (const VyrSpace::Value* rerolls = dictionary.Find("rerolls"); rerolls && !rerolls->IsNull()) {
        if (!rerolls->IsList()) RecordFields::ThrowShape("rerolls", "a list");
        for (const VyrSpace::Value& entry : rerolls->AsList()) {
            if (!entry.IsDictionary()) RecordFields::ThrowShape("rerolls", "a list of dictionaries");
            Reroll reroll{ReadInts(entry.AsDictionary(), "dice"), ReadInts(entry.AsDictionary(), "faces")};
            RequireFaces(reroll.faces);
            // FacesAfter pairs the two lists by index, so a face without its die would be lost.
            if (reroll.dice.size() != reroll.faces.size())
                throw std::runtime_error("a reroll names " + std::to_string(reroll.dice.size()) + " dice and " +
                                         std::to_string(reroll.faces.size()) + " faces");
            // Positions count from 0: a roll of three dice allows 0 to 2. A die named twice in one
            // reroll is accepted, and the later face wins.
            for (int32_t at : reroll.dice)
                if (at < 0 || at >= record.pool())
                    throw std::runtime_error("a reroll names die " + std::to_string(at) + " of " +
                                             std::to_string(record.pool()));
            record.rerolls.push_back(std::move(reroll));
        }
    }
    return record;
}

}  // namespace NoctavisTools
