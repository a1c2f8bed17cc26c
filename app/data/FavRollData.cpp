/*
 * Reads, writes and copies favourite rolls, with the stored kind choosing between the two concrete
 * classes. Reading starts in FromValue, which opens one heap room sized for the record's rolls and
 * hands each entry to FromDicitionary; that builds the class for the kind and sets the version
 * both classes share. Writing goes through InnerToDictionary, where a derived class takes the
 * base's dictionary and adds its own entries.
 */
#include "app/data/FavRollData.h"

#include <utility>

#include "app/data/KeyTypes.h"
#include "app/data/RecordFields.h"
#include "engine/services/Log.h"
#include "vyrspace/json/VyrDic.h"

namespace NoctavisTools {

std::unique_ptr<FavRollData> FavRollData::CreateDefault() { return std::make_unique<FavFixedRollData>(0); }

VyrSpace::Dictionary FavRollData::InnerToDictionary() const {
    VyrSpace::Dictionary dictionary;
    dictionary.Set("saveVersion", saveVersion);
    dictionary.Set("favRollType", favRollType());
    return dictionary;
}

namespace {

FavRollData::FavRollType StoredType(const VyrSpace::Dictionary& dictionary) {
    return VyrSpace::VyrDic::GetValueStringAsEnum(&dictionary, "favRollType", FavRollData::FavRollType::Unknown);
}

// The size of the roll a stored form reads as: a stat roll, or a fixed one for any other kind.
size_t StoredSize(const VyrSpace::Dictionary& dictionary) {
    // Mirrors the switch in FromDicitionary, where an unknown kind also ends up as a fixed roll. A
    // new kind has to be added in both; if this estimate is too small, the last rolls take heap
    // blocks of their own.
    return StoredType(dictionary) == FavRollData::FavRollType::CharacterStats ? sizeof(FavStatRollData)
                                                                              : sizeof(FavFixedRollData);
}

}  // namespace

std::unique_ptr<FavRollData> FavRollData::FromDicitionary(const VyrSpace::Dictionary& dictionary) {
    const auto type = StoredType(dictionary);
    std::unique_ptr<FavRollData> roll;
    switch (type) {
        case FavRollType::CharacterStats:
            roll = FavStatRollData::InnerFromDicitionary(dictionary);
            break;
        case FavRollType::Dices:
            roll = FavFixedRollData::InnerFromDicitionary(dictionary);
            break;
        default:
            Engine::Log::Error("RollType '" + VyrSpace::EnumName(type) + "' not implemented !");
            // Leaves before the version is read below, so the default roll keeps
            // CURRENT_SAVE_VERSION, 1, whatever the entry stored.
            return CreateDefault();
    }
    roll->saveVersion = RecordFields::ReadInt(dictionary, "saveVersion", 0);
    return roll;
}

std::unique_ptr<FavRollData> FavFixedRollData::Clone() const {
    auto clone = std::make_unique<FavFixedRollData>(nbDices);
    // The constructor takes only the dice; without this call the copy would carry the current save
    // version and not its source's.
    CloneFavRollDataFields(*clone);
    return clone;
}

std::unique_ptr<FavFixedRollData> FavFixedRollData::InnerFromDicitionary(const VyrSpace::Dictionary& dictionary) {
    return std::make_unique<FavFixedRollData>(RecordFields::ReadInt(dictionary, "nbDices", 0));
}

VyrSpace::Dictionary FavFixedRollData::InnerToDictionary() const {
    VyrSpace::Dictionary dictionary = FavRollData::InnerToDictionary();
    dictionary.Set("nbDices", nbDices);
    return dictionary;
}

namespace {

// Hands over a piece's text: a plain text as it was parsed, any other kind converted.
template <class Visit>
void WithText(const VyrSpace::Value& value, const Visit& visit) {
    // The view given to visit is good only during the call: on the second path it points into the
    // local text, which ends with this function. A nullopt tells visit that there is no text.
    if (const std::optional<std::string_view> plain = RecordFields::PlainText(value)) {
        visit(plain);
        return;
    }
    const std::optional<std::string> text = RecordFields::Text(&value);
    visit(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

}  // namespace

FavStatRollData::FavStatRollData(std::optional<std::string> attribute, std::optional<std::string> skill,
                                 std::optional<std::string> discipline, std::optional<std::string> advantage,
                                 std::string situational) {
    const auto view = [](const std::optional<std::string>& text) {
        return text ? std::optional<std::string_view>(*text) : std::nullopt;
    };
    stats.Append(KeyTypes::ATTRIBUTES, view(attribute));
    stats.Append(KeyTypes::SKILLS, view(skill));
    stats.Append(KeyTypes::DISCIPLINES, view(discipline));
    stats.Append(KeyTypes::ADVANTAGES, view(advantage));
    stats.Append(KeyTypes::SITUATIONAL, situational);
}

std::unique_ptr<FavRollData> FavStatRollData::Clone() const {
    auto clone = std::make_unique<FavStatRollData>(stats);
    CloneFavRollDataFields(*clone);
    return clone;
}

std::unique_ptr<FavStatRollData> FavStatRollData::InnerFromDicitionary(const VyrSpace::Dictionary& dictionary) {
    const VyrSpace::Dictionary& stored = RecordFields::RequireDictionary(RecordFields::Find(dictionary, "stats"), "stats");
    RollStats stats;
    size_t bytes = 0;
    // The first pass only adds up sizes, so that one Reserve covers the appends of the second.
    // Both go through WithText, so the text measured is the text appended.
    for (const auto& entry : stored)
        WithText(entry.value,
                 [&](std::optional<std::string_view> text) { bytes += RollStats::EntrySize(entry.key, text); });
    stats.Reserve(bytes);
    for (const auto& entry : stored)
        WithText(entry.value, [&](std::optional<std::string_view> text) { stats.Append(entry.key, text); });
    return std::make_unique<FavStatRollData>(std::move(stats));
}

VyrSpace::Dictionary FavStatRollData::InnerToDictionary() const {
    VyrSpace::Dictionary values;
    stats.ForEach([&](std::string_view key, std::optional<std::string_view> value) {
        values.Set(std::string(key), value ? VyrSpace::Value(*value) : VyrSpace::Value());
    });
    VyrSpace::Dictionary dictionary = FavRollData::InnerToDictionary();
    dictionary.Set("stats", std::move(values));
    return dictionary;
}

FavRollDictionary FavRollDataExtentions::DeepClone(const FavRollDictionary& dictionary) {
    FavRollDictionary clone;
    // A null roll stays null. No FavRollBlock is opened here, so copies take heap blocks of their
    // own unless a caller holds one open.
    for (const auto& [name, roll] : dictionary) clone.Set(name, roll ? roll->Clone() : nullptr);
    return clone;
}

VyrSpace::Dictionary FavRollDataExtentions::ToDictionary(const FavRollDictionary& rolls) {
    VyrSpace::Dictionary dictionary;
    for (const auto& [name, roll] : rolls)
        dictionary.Set(name.str(), roll ? VyrSpace::Value(roll->ToDictionary()) : nullptr);
    return dictionary;
}

FavRollDictionary FavRollDataExtentions::FromValue(const VyrSpace::Value* value) {
    FavRollDictionary rolls;
    const VyrSpace::Dictionary* stored = value ? value->GetDictionary() : nullptr;
    if (!stored) return rolls;
    static const VyrSpace::Dictionary EMPTY;
    rolls.Reserve(stored->size());
    // The rolls of one record share one heap block.
    size_t room = 0;
    // A null entry becomes a default roll, hence the fixed size for it. With 8-byte pointers a
    // 24-byte roll counts for 32: 8 of header plus 24, already a multiple of 16.
    for (const auto& entry : *stored)
        room += FavRollBlock::RoomFor(entry.value.IsDictionary() ? StoredSize(entry.value.AsDictionary())
                                                                 : sizeof(FavFixedRollData));
    // Has to stay alive through the loop, as only rolls made meanwhile draw on its block. Its end
    // gives up just its own hold, so the block lasts until the last roll goes, also when an entry
    // throws halfway.
    const FavRollBlock together(room);
    for (const auto& entry : *stored) {
        if (!entry.value.IsNull() && !entry.value.IsDictionary())
            RecordFields::ThrowShape(entry.key, "a favourite roll");
        // EMPTY has no kind, so a null entry takes the unknown path: an error is logged and a roll
        // of 0 dice is kept under the name.
        rolls.Append(entry.key, FavRollData::FromDicitionary(entry.value.IsNull() ? EMPTY : entry.value.AsDictionary()));
    }
    return rolls;
}

}  // namespace NoctavisTools
