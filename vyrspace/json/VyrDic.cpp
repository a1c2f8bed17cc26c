/*
 * Reads typed values out of a dynamic dictionary by key, substituting a default or an empty result
 * when there is nothing to read. The scalar getters look the entry up through GetValue and hand it
 * to VyrConvert, which applies the default to a null value. The list getters fetch a List pointer
 * first, then share one of two helpers: one converts the whole list, the other a fixed number of
 * leading floats. No state is kept between calls apart from one constant null value, and
 * conversion errors pass through to the caller.
 */
#include "vyrspace/json/VyrDic.h"

namespace VyrSpace {

namespace {

// GetValue returns a reference even when there is no entry, so the null it refers to must outlive
// the call; a static does, where a local would dangle.
const Value& NullValue() {
    static const Value none;
    return none;
}

// A null list gives nullopt, while an empty list gives an engaged, empty vector, so callers can
// tell the two apart. If convert throws, the partly filled vector is discarded.
template <class T, class F>
std::optional<std::vector<T>> Elements(const List* list, F convert) {
    if (!list) return std::nullopt;
    std::vector<T> out;
    out.reserve(list->size());
    for (const Value& element : *list) out.push_back(convert(element));
    return out;
}

// The first n elements as floats, or nothing when the list is shorter.
template <size_t N>
std::optional<std::array<float, N>> FirstFloats(const List* list) {
    // The size check must come before the indexing below. Extra elements are ignored: with N = 3,
    // a list of five uses only its first three.
    if (!list || list->size() < N) return std::nullopt;
    std::array<float, N> out{};
    // A null element counts as 0, so [1, null, 3] gives 1, 0, 3; an element that cannot convert
    // throws.
    for (size_t i = 0; i < N; ++i) out[i] = VyrConvert::ToFloat((*list)[i], 0.f);
    return out;
}

}  // namespace

// A missing key and a stored null look the same to the caller. A found entry is returned by
// reference into the dictionary, so it must not be used after that entry is gone.
const Value& VyrDic::GetValue(DicRef dic, std::string_view sKey) {
    if (!dic.get()) return NullValue();
    const Value* value = dic.get()->Find(sKey);
    return value ? *value : NullValue();
}

int16_t VyrDic::GetValueInt16(DicRef dic, std::string_view sKey, int16_t nDefault) {
    return VyrConvert::ToInt16(GetValue(dic, sKey), nDefault);
}
int32_t VyrDic::GetValueInt32(DicRef dic, std::string_view sKey, int32_t nDefault) {
    return VyrConvert::ToInt32(GetValue(dic, sKey), nDefault);
}
int64_t VyrDic::GetValueLong(DicRef dic, std::string_view sKey, int64_t nDefault) {
    return VyrConvert::ToLong(GetValue(dic, sKey), nDefault);
}
uint32_t VyrDic::GetValueUInt32(DicRef dic, std::string_view sKey, uint32_t nDefault) {
    return VyrConvert::ToUInt32(GetValue(dic, sKey), nDefault);
}
float VyrDic::GetValueFloat(DicRef dic, std::string_view sKey, float fDefault) {
    return VyrConvert::ToFloat(GetValue(dic, sKey), fDefault);
}
double VyrDic::GetValueDouble(DicRef dic, std::string_view sKey, double fDefault) {
    return VyrConvert::ToDouble(GetValue(dic, sKey), fDefault);
}
bool VyrDic::GetValueBool(DicRef dic, std::string_view sKey, bool bDefault) {
    return VyrConvert::ToBool(GetValue(dic, sKey), bDefault);
}
char16_t VyrDic::GetValueChar(DicRef dic, std::string_view sKey, char16_t cDefault) {
    return VyrConvert::ToChar(GetValue(dic, sKey), cDefault);
}
std::string VyrDic::GetValueString(DicRef dic, std::string_view sKey, const std::string& sDefault) {
    return VyrConvert::ToString(GetValue(dic, sKey), sDefault);
}
std::string VyrDic::GetValueStringAsEnum(DicRef dic, std::string_view sKey, const std::string& sDefault) {
    return GetValueString(dic, sKey, sDefault);
}

// The pointer is borrowed from the dictionary, not a copy. An entry of another kind gives nullptr,
// which the list getters below turn into nullopt.
const List* VyrDic::GetValueList(DicRef dic, std::string_view sKey) { return GetValue(dic, sKey).GetList(); }
const Dictionary* VyrDic::GetValueDictionary(DicRef dic, std::string_view sKey) {
    return GetValue(dic, sKey).GetDictionary();
}

std::optional<std::vector<int32_t>> VyrDic::GetValueListAsIntArray(DicRef dic, std::string_view sKey) {
    return GetValueListAsIntArray(GetValueList(dic, sKey));
}
std::optional<std::vector<int32_t>> VyrDic::GetValueListAsIntArray(const List* list) {
    return Elements<int32_t>(list, [](const Value& v) { return VyrConvert::ToInt32(v, 0); });
}
std::optional<std::vector<float>> VyrDic::GetValueListAsFloatArray(DicRef dic, std::string_view sKey) {
    return GetValueListAsFloatArray(GetValueList(dic, sKey));
}
std::optional<std::vector<float>> VyrDic::GetValueListAsFloatArray(const List* list) {
    return Elements<float>(list, [](const Value& v) { return VyrConvert::ToFloat(v, 0.f); });
}
std::optional<std::vector<std::optional<std::string>>> VyrDic::GetValueListAsStringArray(DicRef dic, std::string_view sKey) {
    return GetValueListAsStringArray(GetValueList(dic, sKey));
}
std::optional<std::vector<std::optional<std::string>>> VyrDic::GetValueListAsStringArray(const List* list) {
    return Elements<std::optional<std::string>>(list, [](const Value& v) -> std::optional<std::string> {
        // Tested before ToString, which would turn null into the empty default and make it
        // indistinguishable from an empty text.
        if (v.IsNull()) return std::nullopt;
        return VyrConvert::ToString(v, std::string());
    });
}
std::optional<std::vector<bool>> VyrDic::GetValueListAsBoolArray(DicRef dic, std::string_view sKey) {
    return GetValueListAsBoolArray(GetValueList(dic, sKey));
}
std::optional<std::vector<bool>> VyrDic::GetValueListAsBoolArray(const List* list) {
    // Null elements become false, and so do nested lists or dictionaries whose integer conversion
    // fails.
    return Elements<bool>(list, [](const Value& v) { return VyrConvert::ToBool(v, false); });
}

std::optional<Engine::Vector2> VyrDic::GetValueListAsVector2(DicRef dic, std::string_view sKey) {
    return GetValueListAsVector2(GetValueList(dic, sKey));
}
std::optional<Engine::Vector2> VyrDic::GetValueListAsVector2(const List* list) {
    auto f = FirstFloats<2>(list);
    if (!f) return std::nullopt;
    return Engine::Vector2{(*f)[0], (*f)[1]};
}
std::optional<Engine::Vector3> VyrDic::GetValueListAsVector3(DicRef dic, std::string_view sKey) {
    return GetValueListAsVector3(GetValueList(dic, sKey));
}
std::optional<Engine::Vector3> VyrDic::GetValueListAsVector3(const List* list) {
    auto f = FirstFloats<3>(list);
    if (!f) return std::nullopt;
    return Engine::Vector3{(*f)[0], (*f)[1], (*f)[2]};
}
std::optional<Engine::Quaternion> VyrDic::GetValueListAsQuaternion(DicRef dic, std::string_view sKey) {
    return GetValueListAsQuaternion(GetValueList(dic, sKey));
}
std::optional<Engine::Quaternion> VyrDic::GetValueListAsQuaternion(const List* list) {
    auto f = FirstFloats<4>(list);
    if (!f) return std::nullopt;
    return Engine::Quaternion{(*f)[0], (*f)[1], (*f)[2], (*f)[3]};
}
std::optional<Engine::Color> VyrDic::GetValueListAsColor(DicRef dic, std::string_view sKey) {
    return GetValueListAsColor(GetValueList(dic, sKey));
}
std::optional<Engine::Color> VyrDic::GetValueListAsColor(const List* list) {
    auto f = FirstFloats<4>(list);
    if (!f) return std::nullopt;
    // The positions must match the r, g, b, a order written by GetColorAsValueList, or saved
    // colours would come back with swapped channels.
    return Engine::Color{(*f)[0], (*f)[1], (*f)[2], (*f)[3]};
}
Engine::Color VyrDic::GetValueListAsColor(DicRef dic, std::string_view sKey, Engine::Color defaultColor) {
    // The default also replaces a list of fewer than four elements, so [1, 0, 0] gives
    // defaultColor rather than red. An element that cannot convert still throws.
    return GetValueListAsColor(dic, sKey).value_or(defaultColor);
}

List VyrDic::GetColorAsValueList(Engine::Color color) { return List{color.r, color.g, color.b, color.a}; }

}  // namespace VyrSpace
