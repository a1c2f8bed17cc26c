#pragma once
// Typed getters on a record dictionary, each with a fallback: a missing entry,
// a null dictionary and a null entry all give the default. A present entry of
// the wrong shape raises what VyrConvert raises (ConversionError).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vectors.h"
#include "vyrspace/json/Value.h"
#include "vyrspace/json/VyrConvert.h"
#include "vyrspace/json/VyrParse.h"

namespace VyrSpace {

// A dictionary or none: the getters take either a reference or a pointer.
class DicRef {
public:
    DicRef(const Dictionary& dic) : _dic(&dic) {}
    DicRef(const Dictionary* dic) : _dic(dic) {}
    DicRef(std::nullptr_t) {}
    const Dictionary* get() const { return _dic; }

private:
    const Dictionary* _dic = nullptr;
};

class VyrDic {
public:
    // The entry (possibly a null value), or a null value when there is none.
    static const Value& GetValue(DicRef dic, std::string_view sKey);

    static int16_t GetValueInt16(DicRef dic, std::string_view sKey, int16_t nDefault);
    static int32_t GetValueInt32(DicRef dic, std::string_view sKey, int32_t nDefault);
    static int64_t GetValueLong(DicRef dic, std::string_view sKey, int64_t nDefault);
    static uint32_t GetValueUInt32(DicRef dic, std::string_view sKey, uint32_t nDefault);
    static float GetValueFloat(DicRef dic, std::string_view sKey, float fDefault);
    static double GetValueDouble(DicRef dic, std::string_view sKey, double fDefault);
    static bool GetValueBool(DicRef dic, std::string_view sKey, bool bDefault);
    static char16_t GetValueChar(DicRef dic, std::string_view sKey, char16_t cDefault);
    static std::string GetValueString(DicRef dic, std::string_view sKey, const std::string& sDefault);

    // The entry's text parsed as a member name (or number) of T, else eDefault.
    template <NamedEnum T>
    static T GetValueStringAsEnum(DicRef dic, std::string_view sKey, T eDefault);
    template <NamedEnum T>
    static T GetValueStringAsEnum(std::string_view value, T eDefault);
    // The entry's text form with no check at all, or sDefault.
    static std::string GetValueStringAsEnum(DicRef dic, std::string_view sKey, const std::string& sDefault);

    // The entry when it is of that kind, else nullptr.
    static const List* GetValueList(DicRef dic, std::string_view sKey);
    static const Dictionary* GetValueDictionary(DicRef dic, std::string_view sKey);

    // Element by element; no list gives no array.
    static std::optional<std::vector<int32_t>> GetValueListAsIntArray(DicRef dic, std::string_view sKey);
    static std::optional<std::vector<int32_t>> GetValueListAsIntArray(const List* list);
    static std::optional<std::vector<float>> GetValueListAsFloatArray(DicRef dic, std::string_view sKey);
    static std::optional<std::vector<float>> GetValueListAsFloatArray(const List* list);
    // A null element stays null.
    static std::optional<std::vector<std::optional<std::string>>> GetValueListAsStringArray(DicRef dic, std::string_view sKey);
    static std::optional<std::vector<std::optional<std::string>>> GetValueListAsStringArray(const List* list);
    static std::optional<std::vector<bool>> GetValueListAsBoolArray(DicRef dic, std::string_view sKey);
    static std::optional<std::vector<bool>> GetValueListAsBoolArray(const List* list);

    // Built from the first 2, 3 or 4 elements; empty when the list is shorter.
    static std::optional<Engine::Vector2> GetValueListAsVector2(DicRef dic, std::string_view sKey);
    static std::optional<Engine::Vector2> GetValueListAsVector2(const List* list);
    static std::optional<Engine::Vector3> GetValueListAsVector3(DicRef dic, std::string_view sKey);
    static std::optional<Engine::Vector3> GetValueListAsVector3(const List* list);
    static std::optional<Engine::Quaternion> GetValueListAsQuaternion(DicRef dic, std::string_view sKey);
    static std::optional<Engine::Quaternion> GetValueListAsQuaternion(const List* list);
    static std::optional<Engine::Color> GetValueListAsColor(DicRef dic, std::string_view sKey);
    static std::optional<Engine::Color> GetValueListAsColor(const List* list);
    static Engine::Color GetValueListAsColor(DicRef dic, std::string_view sKey, Engine::Color defaultColor);

    // The stored form of a colour: four 32-bit floats r, g, b, a.
    static List GetColorAsValueList(Engine::Color color);
};

template <NamedEnum T>
T VyrDic::GetValueStringAsEnum(DicRef dic, std::string_view sKey, T eDefault) {
    const Value& value = GetValue(dic, sKey);
    if (value.IsNull()) return eDefault;
    return GetValueStringAsEnum(VyrConvert::ToString(value, std::string()), eDefault);
}

template <NamedEnum T>
T VyrDic::GetValueStringAsEnum(std::string_view value, T eDefault) {
    if (value.empty()) return eDefault;
    T result{};
    return VyrParse::TryParseEnum(value, result) ? result : eDefault;
}

}  // namespace VyrSpace
