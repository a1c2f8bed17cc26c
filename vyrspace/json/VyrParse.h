#pragma once
// Parsing of text with a default: no operation here raises.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "vyrspace/json/EnumTraits.h"

namespace VyrSpace {

class VyrParse {
public:
    // Number styles accepted for floats and doubles: leading (1) and trailing (2)
    // white space, leading sign (4), decimal point (32), group separators (64),
    // exponent (128).
    static constexpr int floatingPointStyles = 231;

    // In the current culture when bUseCulture, else the invariant one.
    static float ParseFloatSafe(std::string_view sValue, float fDefault, bool bUseCulture);
    // Surrounding white space, a leading sign and decimal digits, invariant culture.
    static int32_t ParseIntSafe(std::string_view sValue, int32_t nDefault);
    static uint32_t ParseUIntSafe(std::string_view sValue, uint32_t nDefault);
    static int64_t ParseLongSafe(std::string_view sValue, int64_t nDefault);
    static double ParseDoubleSafe(std::string_view sValue, double fDefault);
    // "0" and "1", else "true" / "false" in any case with surrounding white space.
    static bool ParseBoolSafe(std::string_view sValue, bool bDefault);

    // Enumeration parse: surrounding white space ignored; a text starting with a
    // digit or a sign is the number itself; else one member name in exact case,
    // or several separated by commas, combined bit by bit.
    template <NamedEnum T>
    static bool TryParseEnum(std::string_view sEnum, T& eResult);
    template <NamedEnum T>
    static T ParseEnumSafe(std::string_view sEnum, T eDefault);
    // The first member (in ascending order of value) whose lowered name equals
    // the lowered text; else the enumeration parse of the lowered text.
    template <NamedEnum T>
    static T ParseEnumSafeNoCase(std::string_view sEnum, T eDefault);

private:
    static std::string_view TrimSpace(std::string_view text);
    static bool ReadEnumNumber(std::string_view text, bool isSigned, int64_t& value);
    static std::string LowerInvariant(std::string_view text);
};

template <NamedEnum T>
bool VyrParse::TryParseEnum(std::string_view sEnum, T& eResult) {
    using U = std::underlying_type_t<T>;
    eResult = T{};
    std::string_view text = TrimSpace(sEnum);
    if (text.empty()) return false;
    if ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+') {
        int64_t number = 0;
        if (!ReadEnumNumber(text, std::is_signed_v<U>, number)) return false;
        if (number < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
            static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<U>::max()))
            return false;
        eResult = static_cast<T>(static_cast<U>(number));
        return true;
    }
    U combined = 0;
    while (true) {
        size_t comma = text.find(',');
        std::string_view name = TrimSpace(text.substr(0, comma));
        bool found = false;
        for (const auto& member : EnumTraits<T>::members) {
            if (member.name == name) {
                combined = static_cast<U>(combined | static_cast<U>(member.value));
                found = true;
                break;
            }
        }
        if (!found) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    eResult = static_cast<T>(combined);
    return true;
}

template <NamedEnum T>
T VyrParse::ParseEnumSafe(std::string_view sEnum, T eDefault) {
    T result{};
    return TryParseEnum(sEnum, result) ? result : eDefault;
}

template <NamedEnum T>
T VyrParse::ParseEnumSafeNoCase(std::string_view sEnum, T eDefault) {
    std::string lowered = LowerInvariant(sEnum);
    const EnumMember<T>* best = nullptr;
    for (const auto& member : EnumTraits<T>::members)
        if (LowerInvariant(member.name) == lowered && (!best || member.value < best->value)) best = &member;
    if (best) return best->value;
    return ParseEnumSafe(lowered, eDefault);
}

}  // namespace VyrSpace
