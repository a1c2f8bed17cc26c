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

std::unique_ptr<FavRollData> FavRollData::FromDicitionary(const VyrSpace::Dictionary& dictionary) {
    const auto type = VyrSpace::VyrDic::GetValueStringAsEnum(&dictionary, "favRollType", FavRollType::Unknown);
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
            return CreateDefault();
    }
    roll->saveVersion = RecordFields::ReadInt(dictionary, "saveVersion", 0);
    return roll;
}

std::unique_ptr<FavRollData> FavFixedRollData::Clone() const {
    auto clone = std::make_unique<FavFixedRollData>(nbDices);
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
    for (const auto& entry : stored) bytes += entry.key.size() + (entry.value.IsString() ? entry.value.AsString().size() : 0);
    stats.Reserve(stored.size(), bytes);
    for (const auto& entry : stored) {
        if (entry.value.IsString()) {
            stats.Append(entry.key, entry.value.AsString());
        } else {
            const std::optional<std::string> text = RecordFields::Text(&entry.value);
            stats.Append(entry.key, text ? std::optional<std::string_view>(*text) : std::nullopt);
        }
    }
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
    for (const auto& [name, roll] : dictionary) clone.Set(name, roll ? roll->Clone() : nullptr);
    return clone;
}

VyrSpace::Dictionary FavRollDataExtentions::ToDictionary(const FavRollDictionary& rolls) {
    VyrSpace::Dictionary dictionary;
    for (const auto& [name, roll] : rolls) dictionary.Set(name, roll ? VyrSpace::Value(roll->ToDictionary()) : nullptr);
    return dictionary;
}

FavRollDictionary FavRollDataExtentions::FromValue(const VyrSpace::Value* value) {
    FavRollDictionary rolls;
    const VyrSpace::Dictionary* stored = value ? value->GetDictionary() : nullptr;
    if (!stored) return rolls;
    static const VyrSpace::Dictionary EMPTY;
    rolls.Reserve(stored->size());
    for (const auto& entry : *stored) {
        if (!entry.value.IsNull() && !entry.value.IsDictionary())
            RecordFields::ThrowShape(entry.key, "a favourite roll");
        rolls.Append(std::string(entry.key), FavRollData::FromDicitionary(entry.value.IsNull() ? EMPTY : entry.value.AsDictionary()));
    }
    return rolls;
}

}  // namespace NoctavisTools
