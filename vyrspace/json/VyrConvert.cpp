/*
 * Converts dynamic values to numbers, booleans, characters, text and dates. The numeric and
 * boolean conversions return the caller's default for null, then run a helper through WithRetry,
 * which tries the current culture and, after a format failure, the invariant one. The helpers
 * choose by kind and report trouble as overflow, format or cast errors, which mostly reach the
 * caller; a default does not stand in for bad text there. TextForm serves both ToString and the
 * error messages. Dates are parsed here without any culture.
 */
#include "vyrspace/json/VyrConvert.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/services/Log.h"
#include "vyrspace/json/ConversionError.h"
#include "vyrspace/json/Culture.h"
#include "vyrspace/json/NumberText.h"
#include "vyrspace/json/TextTools.h"

namespace VyrSpace {

namespace {

using NumberText::Status;

// The split matters to WithRetry, which tries again on a FormatError. Every status but Overflow is
// reported as one.
[[noreturn]] void Raise(Status status, const char* type) {
    if (status == Status::Overflow) throw OverflowError(std::string("Value was either too large or too small for ") + type);
    throw FormatError(std::string("Input string was not in a correct format for ") + type);
}

[[noreturn]] void CastFailure(const Value& v, const char* type) {
    // The invariant culture keeps the message the same whatever the current culture is.
    throw InvalidCastError("Cannot convert " + VyrConvert::TextForm(v, Culture::Invariant()) + " to " + type);
}

template <class T>
T CheckedInteger(long double x, const char* type) {
    // Written as a negated range test so that NaN, for which both comparisons are false, throws as
    // well. The cast below would be undefined for a value outside the range.
    if (!(x >= static_cast<long double>(std::numeric_limits<T>::min()) &&
          x <= static_cast<long double>(std::numeric_limits<T>::max())))
        throw OverflowError(std::string("Value was either too large or too small for ") + type);
    return static_cast<T>(x);
}

template <class T>
T IntegerFrom(const Value& v, const Culture& culture, const char* type) {
    using L = std::numeric_limits<T>;
    switch (v.kind()) {
    case Value::Kind::Bool: return v.AsBool() ? 1 : 0;
    case Value::Kind::Int32: return CheckedInteger<T>(v.AsInt32(), type);
    case Value::Kind::Int64: return CheckedInteger<T>(static_cast<long double>(v.AsInt64()), type);
    case Value::Kind::UInt64: return CheckedInteger<T>(static_cast<long double>(v.AsUInt64()), type);
    case Value::Kind::Float:
    case Value::Kind::Double: {
        double d = v.IsFloat() ? v.AsFloat() : v.AsDouble();
        // Rounding comes before the range check: for Int16, 32767.4 becomes 32767 and fits, while
        // 32767.5 becomes 32768 and overflows. Likewise -0.4 is accepted as 0 for an unsigned
        // type.
        return CheckedInteger<T>(std::nearbyint(static_cast<long double>(d)), type);  // a half goes to the even neighbour
    }
    // Gives the code unit, not the digit: the character '7' becomes 55.
    case Value::Kind::Char: return CheckedInteger<T>(v.AsChar(), type);
    case Value::Kind::String:
    case Value::Kind::Enum: {
        const std::string_view text = v.AsString();
        if constexpr (std::is_signed_v<T>) {
            // The limits of T go to the parser, and the narrowing cast below relies on the result
            // keeping within them.
            auto r = NumberText::ParseInteger(text, culture, L::min(), L::max());
            if (!r.ok()) Raise(r.status, type);
            return static_cast<T>(r.value);
        } else {
            auto r = NumberText::ParseUnsigned(text, culture, L::max());
            if (!r.ok()) Raise(r.status, type);
            return static_cast<T>(r.value);
        }
    }
    // Lists and dictionaries end here; null would too, but the public methods answer it
    // beforehand.
    default: CastFailure(v, type);
    }
}

template <class T>
T FloatingFrom(const Value& v, const Culture& culture, const char* type) {
    switch (v.kind()) {
    case Value::Kind::Bool: return v.AsBool() ? T(1) : T(0);
    case Value::Kind::Int32: return static_cast<T>(v.AsInt32());
    // A large integer may be rounded to the nearest value that T can hold.
    case Value::Kind::Int64: return static_cast<T>(v.AsInt64());
    case Value::Kind::UInt64: return static_cast<T>(v.AsUInt64());
    case Value::Kind::Float: return static_cast<T>(v.AsFloat());
    case Value::Kind::Double: {
        double d = v.AsDouble();
        // A finite double too large for float becomes an infinity instead of an error: 1e39 gives
        // plus infinity. With T = double the test is never true. Infinities and NaN go through the
        // plain cast.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return d > 0 ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity();
        return static_cast<T>(d);
    }
    case Value::Kind::String:
    case Value::Kind::Enum: {
        if constexpr (std::is_same_v<T, float>) {
            auto r = NumberText::ParseFloat(v.AsString(), culture);
            if (!r.ok()) Raise(r.status, type);
            return r.value;
        } else {
            auto r = NumberText::ParseDouble(v.AsString(), culture);
            if (!r.ok()) Raise(r.status, type);
            return r.value;
        }
    }
    // Unlike in IntegerFrom, a character has no case of its own here and is refused along with
    // lists and dictionaries.
    default: CastFailure(v, type);
    }
}

// Only the first text is lowered, so the second must be given in lower case. Just the ASCII
// letters are folded: 'T' is 84, and 84 + 32 is 't'.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

bool BoolFrom(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Bool: return v.AsBool();
    case Value::Kind::Int32: return v.AsInt32() != 0;
    case Value::Kind::Int64: return v.AsInt64() != 0;
    case Value::Kind::UInt64: return v.AsUInt64() != 0;
    // NaN differs from 0, so it counts as true.
    case Value::Kind::Float: return v.AsFloat() != 0;
    case Value::Kind::Double: return v.AsDouble() != 0;
    case Value::Kind::String:
    case Value::Kind::Enum: {
        std::string_view text = TextTools::TrimSpace(v.AsString());
        if (EqualsNoCase(text, "true")) return true;
        if (EqualsNoCase(text, "false")) return false;
        // Numeric text such as "1" also ends here; a number is accepted as a boolean only when the
        // value itself has a numeric kind. The message quotes the text untrimmed.
        throw FormatError("String '" + std::string(v.AsString()) + "' was not recognized as a valid Boolean");
    }
    // Characters, lists and dictionaries raise a cast error, which ToBool catches for a second
    // attempt.
    default: CastFailure(v, "Boolean");
    }
}

// The one UTF-16 unit a text holds, if it holds exactly one.
std::optional<char16_t> SingleUnit(std::string_view s) {
    if (s.size() == 1 && static_cast<unsigned char>(s[0]) < 0x80) return static_cast<char16_t>(s[0]);
    auto p = reinterpret_cast<const unsigned char*>(s.data());
    uint32_t cp = 0;
    // The decoded sequence must use up the whole text, so "ab" is refused, while the two bytes of
    // "é" give 0xE9. Code points above 0xFFFF need two UTF-16 units. An empty text or a lone high
    // byte is turned away before decoding.
    if (s.size() < 2 || TextTools::DecodeUtf8(p, p + s.size(), cp) != static_cast<int>(s.size()) || cp > 0xFFFF)
        return std::nullopt;
    return static_cast<char16_t>(cp);
}

// Runs `convert` with the current culture, then once more with the invariant
// culture after a format failure.
template <class F>
auto WithRetry(const Value& v, bool logFirstFailure, F convert) {
    try {
        // Errors other than a FormatError leave at once, without a second attempt.
        return convert(Culture::Current());
    } catch (const FormatError&) {
        if (logFirstFailure) Engine::Log::Warning("oValue : " + VyrConvert::TextForm(v, Culture::Current()));
        // A failure here is not caught again and reaches the caller.
        return convert(Culture::Invariant());
    }
}

// Reads yyyy-mm-dd or m/d/yyyy, then optionally a time with seconds and a fraction. All parts
// share the position i, which moves on as they match.
std::optional<VyrConvert::DateTime> ParseDate(std::string_view text) {
    using namespace std::chrono;
    text = TextTools::TrimSpace(text);
    size_t i = 0;
    // Takes at most maxDigits digits and moves i past them even when there are too few. The
    // largest request is 9 digits, which still fits an int.
    auto number = [&](int minDigits, int maxDigits, int& out) {
        int n = 0, digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < maxDigits) {
            n = n * 10 + (text[i++] - '0');
            ++digits;
        }
        out = n;
        return digits >= minDigits;
    };
    // Moves on only when the character matches, so it can also test for optional parts.
    auto expect = [&](char c) { return i < text.size() && text[i] == c ? (++i, true) : false; };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    size_t start = i;
    if (number(4, 4, y) && expect('-')) {
        if (!number(2, 2, mo) || !expect('-') || !number(2, 2, d)) return std::nullopt;
    } else {
        // The failed first attempt may have used up digits: in "7/4/2024" it has read the 7, which
        // must be read again as the month.
        i = start;
        if (!number(1, 2, mo) || !expect('/') || !number(1, 2, d) || !expect('/') || !number(4, 4, y)) return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'T' || text[i] == ' ')) {
        ++i;
        if (!number(1, 2, h) || !expect(':') || !number(2, 2, mi)) return std::nullopt;
        if (expect(':')) {
            if (!number(2, 2, s)) return std::nullopt;
            if (expect('.')) {
                int fraction = 0;
                size_t from = i;
                if (!number(1, 9, fraction)) return std::nullopt;
                // Brings the fraction to milliseconds: ".5" is 5 with one digit and becomes 500,
                // while ".123456" is divided three times down to 123, dropping the rest.
                for (size_t k = i - from; k < 3; ++k) fraction *= 10;
                for (size_t k = i - from; k > 3; --k) fraction /= 10;
                ms = fraction;
            }
        }
        // The Z is optional and shifts nothing: the time is taken as written either way.
        expect('Z');
    }
    // Whatever is left over, such as an offset like "+02:00", makes the whole text invalid.
    if (i != text.size()) return std::nullopt;
    year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // The date check refuses days like 30 February before sys_days has to convert them. Hour 24
    // and second 60 are refused too.
    if (!date.ok() || y < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

}  // namespace

// The default stands in for null alone; unreadable or out-of-range input throws. The true flag
// logs the value when the first culture fails.
int16_t VyrConvert::ToInt16(const Value& oValue, int16_t nDefault) {
    if (oValue.IsNull()) return nDefault;
    return WithRetry(oValue, true, [&](const Culture& c) { return IntegerFrom<int16_t>(oValue, c, "Int16"); });
}

int32_t VyrConvert::ToInt32(const Value& oValue, int32_t nDefault) {
    if (oValue.IsNull()) return nDefault;
    return WithRetry(oValue, true, [&](const Culture& c) { return IntegerFrom<int32_t>(oValue, c, "Int32"); });
}

int64_t VyrConvert::ToLong(const Value& oValue, int64_t nDefault) {
    if (oValue.IsNull()) return nDefault;
    return WithRetry(oValue, false, [&](const Culture& c) { return IntegerFrom<int64_t>(oValue, c, "Int64"); });
}

uint32_t VyrConvert::ToUInt32(const Value& oValue, uint32_t nDefault) {
    if (oValue.IsNull()) return nDefault;
    // A negative integer value is out of range here and raises an OverflowError rather than
    // wrapping round.
    return WithRetry(oValue, false, [&](const Culture& c) { return IntegerFrom<uint32_t>(oValue, c, "UInt32"); });
}

float VyrConvert::ToFloat(const Value& oValue, float fDefault) {
    if (oValue.IsNull()) return fDefault;
    return WithRetry(oValue, false, [&](const Culture& c) { return FloatingFrom<float>(oValue, c, "Single"); });
}

double VyrConvert::ToDouble(const Value& oValue, double fDefault) {
    if (oValue.IsNull()) return fDefault;
    return WithRetry(oValue, false, [&](const Culture& c) { return FloatingFrom<double>(oValue, c, "Double"); });
}

bool VyrConvert::ToBool(const Value& oValue, bool bDefault) {
    if (oValue.IsNull()) return bDefault;
    try {
        // BoolFrom ignores the culture, so a retry after unreadable text just repeats the failure,
        // and the FormatError is thrown again.
        return WithRetry(oValue, false, [&](const Culture&) { return BoolFrom(oValue); });
    } catch (const InvalidCastError&) {
        try {
            // This is where a character gets its answer: 'a' is 97 and so true, and the zero
            // character is false. If ToInt32 raises a ConversionError, the default is returned.
            return ToInt32(oValue, 0) != 0;
        } catch (const ConversionError&) {
            return bDefault;
        }
    }
}

char16_t VyrConvert::ToChar(const Value& oValue, char16_t cDefault) {
    switch (oValue.kind()) {
    case Value::Kind::Char: return oValue.AsChar();
    case Value::Kind::Int32:
    case Value::Kind::Int64:
    case Value::Kind::UInt64: {
        // An unsigned value starts as -1, which means out of range, and is taken over below only
        // if it fits. So 70000 gives the default, where a plain narrowing to 16 bits would give
        // 4464.
        int64_t n = oValue.IsInt32() ? oValue.AsInt32() : oValue.IsInt64() ? oValue.AsInt64() : -1;
        if (oValue.IsUInt64() && oValue.AsUInt64() <= 0xFFFF) n = static_cast<int64_t>(oValue.AsUInt64());
        return n >= 0 && n <= 0xFFFF ? static_cast<char16_t>(n) : cDefault;
    }
    case Value::Kind::String:
    case Value::Kind::Enum: return SingleUnit(oValue.AsString()).value_or(cDefault);
    // Null, booleans, floating values, lists and dictionaries all give the default.
    default: return cDefault;
    }
}

std::string VyrConvert::ToString(const Value& oValue, const std::string& sDefault) {
    // TextForm would give an empty text for null, so the default has to be chosen first.
    if (oValue.IsNull()) return sDefault;
    return TextForm(oValue, Culture::Current());
}

std::string VyrConvert::TextForm(const Value& oValue, const Culture& culture) {
    std::string out;
    auto integer = [&](auto n, bool negative) {
        if (negative) out += culture.minusSign;
        NumberText::AppendUnsigned(out, n);
    };
    switch (oValue.kind()) {
    case Value::Kind::Null: break;
    // BoolFrom reads these back, as it ignores case.
    case Value::Kind::Bool: out = oValue.AsBool() ? "True" : "False"; break;
    case Value::Kind::Int32: {
        int64_t n = oValue.AsInt32();
        // Widened to 64 bits first, so that even the smallest Int32 can be negated.
        integer(static_cast<uint64_t>(n < 0 ? -n : n), n < 0);
        break;
    }
    case Value::Kind::Int64: {
        int64_t n = oValue.AsInt64();
        // Negating the smallest Int64 would overflow. Adding 1 first gives -9223372036854775807,
        // which can be negated, and the 1 is put back in unsigned arithmetic.
        integer(n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n), n < 0);
        break;
    }
    case Value::Kind::UInt64: integer(oValue.AsUInt64(), false); break;
    case Value::Kind::Float: NumberText::AppendGeneral(out, oValue.AsFloat(), 7, culture); break;
    case Value::Kind::Double: NumberText::AppendGeneral(out, oValue.AsDouble(), 15, culture); break;
    case Value::Kind::Char: TextTools::AppendUtf8(out, oValue.AsChar()); break;
    case Value::Kind::String:
    case Value::Kind::Enum: out = oValue.AsString(); break;
    // Containers give a fixed word and not their content, so a cast error reads "Cannot convert
    // List to Int32".
    case Value::Kind::Array: out = "List"; break;
    case Value::Kind::Object: out = "Dictionary"; break;
    }
    return out;
}

VyrConvert::DateTime VyrConvert::ToDateTime(const Value& oValue) {
    using namespace std::chrono;
    // Null gives the first day of year 1, the earliest date that ParseDate accepts too.
    if (oValue.IsNull()) return sys_days(year(1) / January / 1);
    // Strings alone are accepted: an enum value is refused, though AsString would serve it.
    if (!oValue.IsString()) CastFailure(oValue, "DateTime");
    auto date = ParseDate(oValue.AsString());
    if (!date) throw FormatError("String '" + std::string(oValue.AsString()) + "' was not recognized as a valid DateTime");
    return *date;
}

// The encoding counts from Sunday = 0. Monday gives (1 + 6) % 7 = 0 and Sunday (0 + 6) % 7 = 6.
int VyrConvert::ToMondayIdx(std::chrono::weekday day) { return static_cast<int>((day.c_encoding() + 6) % 7); }

}  // namespace VyrSpace
