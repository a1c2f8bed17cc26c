/*
 * Turns entries of a parsed JSON dictionary into the field types of records, and those fields back
 * into values. A keyed reader looks the entry up and gets a null pointer when the key is absent;
 * the functions that take such a pointer then choose between a default, a conversion and a
 * std::runtime_error. Pointers, references and views returned here borrow from the dictionary or
 * value passed in, so that has to outlive them.
 */
#include "app/data/RecordFields.h"

#include <cstdint>

#include "vyrspace/json/VyrConvert.h"
#include "vyrspace/json/VyrDic.h"

namespace NoctavisTools::RecordFields {

namespace {

// Ratings and versions are nearly always plain integers: those skip the general conversion.
int32_t ToInt(const VyrSpace::Value& value, int32_t fallback) {
    if (value.IsInt64()) {
        const int64_t n = value.AsInt64();
        // The range test has to come before the cast, which would keep only the low 32 bits:
        // 4294967297 would become 1. A number out of range goes on to the general conversion
        // instead.
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int32_t>(n);
    }
    return VyrSpace::VyrConvert::ToInt32(value, fallback);
}

}  // namespace

const VyrSpace::Value* Find(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    return dictionary.Find(key);
}

std::optional<std::string> ReadText(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    return Text(dictionary.Find(key));
}

std::optional<std::string> Text(const VyrSpace::Value* value) {
    if (!value || value->IsNull()) return std::nullopt;
    if (value->IsString()) return std::string(value->AsString());
    // A value of another kind, such as a number, is converted to text here, while PlainText gives
    // none for it.
    return VyrSpace::VyrConvert::ToString(*value, "");
}

std::optional<std::string_view> PlainText(const VyrSpace::Value& value) {
    if (!value.IsString()) return std::nullopt;
    return std::string_view(value.AsString());
}

int32_t ReadInt(const VyrSpace::Dictionary& dictionary, std::string_view key, int32_t fallback) {
    const VyrSpace::Value* value = dictionary.Find(key);
    return value ? ToInt(*value, fallback) : fallback;
}

const VyrSpace::Dictionary* ReadDictionary(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    return AsDictionary(dictionary.Find(key), key);
}

const VyrSpace::Dictionary* AsDictionary(const VyrSpace::Value* value, std::string_view key) {
    if (!value || value->IsNull()) return nullptr;
    if (!value->IsDictionary()) ThrowShape(key, "a dictionary");
    return &value->AsDictionary();
}

const VyrSpace::Dictionary& RequireDictionary(const VyrSpace::Value* value, std::string_view key) {
    if (!value) throw std::runtime_error("\"" + std::string(key) + "\" is missing");
    // A null entry is present but no dictionary, so it throws here, where AsDictionary returns
    // nullptr.
    if (!value->IsDictionary()) ThrowShape(key, "a dictionary");
    return value->AsDictionary();
}

Ratings ReadRatings(const VyrSpace::Value* value, std::string_view key) {
    const VyrSpace::Dictionary& stored = RequireDictionary(value, key);
    Ratings ratings;
    size_t bytes = 0;
    // The first pass sums the room for all entries, so the second fills the table without moving
    // it. Only the dictionary is required: its ratings are converted with 0 as the fallback.
    for (const auto& entry : stored) bytes += Ratings::EntrySize(std::string_view(entry.key).size());
    ratings.Reserve(bytes);
    for (const auto& entry : stored) ratings.Append(entry.key, ToInt(entry.value, 0));
    return ratings;
}

Engine::Color ReadColor(const VyrSpace::Value* list, Engine::Color fallback) {
    if (!list || !list->IsList()) return fallback;
    return VyrSpace::VyrDic::GetValueListAsColor(&list->AsList()).value_or(fallback);
}

VyrSpace::Value TextValue(const std::optional<std::string>& text) {
    return text ? VyrSpace::Value(*text) : VyrSpace::Value();
}

VyrSpace::Value ColorValue(Engine::Color color) { return VyrSpace::VyrDic::GetColorAsValueList(color); }

VyrSpace::Dictionary RatingsValue(const Ratings& ratings) {
    VyrSpace::Dictionary dictionary;
    dictionary.Reserve(ratings.size());
    for (const auto& [key, rating] : ratings) dictionary.Set(std::string(key), rating);
    return dictionary;
}

void ThrowShape(std::string_view key, std::string_view expected) {
    throw std::runtime_error("\"" + std::string(key) + "\" is not " + std::string(expected));
}

}  // namespace NoctavisTools::RecordFields
