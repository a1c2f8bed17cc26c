#include "app/data/RecordFields.h"

#include "vyrspace/json/VyrConvert.h"
#include "vyrspace/json/VyrDic.h"

namespace NoctavisTools::RecordFields {

const VyrSpace::Value* Find(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    return dictionary.Find(key);
}

std::optional<std::string> ReadText(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    const VyrSpace::Value* value = dictionary.Find(key);
    if (!value || value->IsNull()) return std::nullopt;
    return VyrSpace::VyrConvert::ToString(*value, "");
}

int32_t ReadInt(const VyrSpace::Dictionary& dictionary, std::string_view key, int32_t fallback) {
    return VyrSpace::VyrDic::GetValueInt32(&dictionary, key, fallback);
}

const VyrSpace::Dictionary* ReadDictionary(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    const VyrSpace::Value* value = dictionary.Find(key);
    if (!value || value->IsNull()) return nullptr;
    if (!value->IsDictionary()) ThrowShape(key, "a dictionary");
    return &value->AsDictionary();
}

OrderedDictionary<int32_t> ReadRatings(const VyrSpace::Dictionary& dictionary, std::string_view key) {
    OrderedDictionary<int32_t> ratings;
    if (const VyrSpace::Dictionary* stored = ReadDictionary(dictionary, key))
        for (const auto& entry : *stored) ratings.Set(entry.key, VyrSpace::VyrConvert::ToInt32(entry.value, 0));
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

VyrSpace::Dictionary RatingsValue(const OrderedDictionary<int32_t>& ratings) {
    VyrSpace::Dictionary dictionary;
    dictionary.Reserve(ratings.size());
    for (const auto& [key, rating] : ratings) dictionary.Set(key, rating);
    return dictionary;
}

void ThrowShape(std::string_view key, std::string_view expected) {
    throw std::runtime_error("\"" + std::string(key) + "\" is not " + std::string(expected));
}

}  // namespace NoctavisTools::RecordFields
