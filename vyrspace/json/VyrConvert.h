#pragma once
// Conversion of one dynamic value to a type, with a default for null. The
// current culture is tried first; text that does not parse is retried with the
// invariant culture. Failures are raised: FormatError (text that still does not
// parse), OverflowError (out of range), InvalidCastError (a kind that cannot
// convert), all ConversionError. ToBool and ToChar fall back instead where stated.

#include <chrono>
#include <cstdint>
#include <string>

#include "vyrspace/json/Culture.h"
#include "vyrspace/json/Value.h"

namespace VyrSpace {

class VyrConvert {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    // ToInt16 and ToInt32 log "oValue : " + the value's text before their retry.
    static int16_t ToInt16(const Value& oValue, int16_t nDefault);
    static int32_t ToInt32(const Value& oValue, int32_t nDefault);
    static int64_t ToLong(const Value& oValue, int64_t nDefault);
    static uint32_t ToUInt32(const Value& oValue, uint32_t nDefault);
    static float ToFloat(const Value& oValue, float fDefault);
    static double ToDouble(const Value& oValue, double fDefault);
    // A list, a dictionary or a character gives ToInt32(oValue, 0) != 0, or
    // bDefault when that fails too.
    static bool ToBool(const Value& oValue, bool bDefault);
    // Any failure gives cDefault.
    static char16_t ToChar(const Value& oValue, char16_t cDefault);
    // The value's text form in the current culture ("True", "0,5", ...).
    static std::string ToString(const Value& oValue, const std::string& sDefault);
    // ISO 8601 ("2024-05-01", "2024-05-01T13:45:10.5Z") or "M/d/yyyy[ H:mm[:ss]]";
    // null gives 0001-01-01.
    static DateTime ToDateTime(const Value& oValue);
    // Monday 0 ... Sunday 6.
    static int ToMondayIdx(std::chrono::weekday day);

    // The text form with an explicit culture (no default: null is "").
    static std::string TextForm(const Value& oValue, const Culture& culture);
};

}  // namespace VyrSpace
