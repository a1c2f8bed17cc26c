/*
 * Reads numbers from text and writes them back, taking separators and signs from a Culture instead
 * of the C locale. Parsing moves one index over sign, digits and trailing space; integers build up
 * a magnitude that is then checked against the range, while floating text is first rewritten into
 * the form std::from_chars accepts. Finite floating values are written by splitting std::to_chars
 * output into Digits, which Layout turns into plain or exponent form. Parse failures come back as
 * a Status, and the writers append to the caller's string.
 */
#include "vyrspace/json/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

#include "vyrspace/json/TextTools.h"

namespace VyrSpace::NumberText {

namespace {

using TextTools::IsAsciiSpace;
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty prefix never matches, so a culture with an empty sign or separator cannot make a parser
// believe it has read one. `at` may equal the text's size but not exceed it, since substr would
// throw.
bool StartsWith(std::string_view text, size_t at, std::string_view prefix) {
    return !prefix.empty() && text.substr(at, prefix.size()) == prefix;
}

// Reads [ws][sign] and returns whether the number is negative; `i` moves past them.
bool ReadSign(std::string_view text, size_t& i, const Culture& culture) {
    while (i < text.size() && IsAsciiSpace(text[i])) ++i;
    if (StartsWith(text, i, culture.minusSign)) {
        i += culture.minusSign.size();
        return true;
    }
    if (i < text.size() && text[i] == '+') ++i;
    return false;
}

bool OnlySpaceFrom(std::string_view text, size_t i) {
    while (i < text.size() && IsAsciiSpace(text[i])) ++i;
    return i == text.size();
}

// [ws][sign]digits[ws] as a magnitude; Overflow once it passes `limit`.
Parsed<uint64_t> ParseMagnitude(std::string_view text, const Culture& culture, uint64_t limit, bool& negative) {
    size_t i = 0;
    negative = ReadSign(text, i, culture);
    size_t start = i;
    uint64_t value = 0;
    // Digits are still consumed after an overflow, so that malformed text is reported as Format
    // first: with limit 255, "300" is Overflow but "300x" is Format.
    bool overflow = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        // Tests value * 10 + digit > limit without computing it, as the product could wrap. With
        // limit 255 and value 25, digit 5 gives (255 - 5) / 10 = 25 and is taken; digit 6 gives 24
        // and overflows.
        if (value > (limit - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
    }
    if (i == start || !OnlySpaceFrom(text, i)) return {Status::Format, 0};
    if (overflow) return {Status::Overflow, 0};
    return {Status::Ok, value};
}

template <class T>
Parsed<T> ParseFloating(std::string_view text, const Culture& culture) {
    size_t i = 0;
    bool negative = ReadSign(text, i, culture);
    // Rebuilt for std::from_chars, which knows only '-' and '.', takes no leading '+' and no group
    // separators.
    std::string canonical;
    canonical.reserve(text.size() + 1);
    if (negative) canonical += '-';
    int intDigits = 0, fracDigits = 0;
    int leadingIntZeros = 0, leadingFracZeros = 0;  // to tell overflow from underflow
    bool seenNonZero = false;
    // When both separators are the same text it counts as the decimal one, otherwise the integer
    // loop would swallow it and lose the fraction.
    bool groupUsable = !culture.groupSeparator.empty() && culture.groupSeparator != culture.decimalSeparator;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            if (text[i] != '0') seenNonZero = true;
            if (!seenNonZero) ++leadingIntZeros;
            canonical += text[i++];
            ++intDigits;
        } else if (groupUsable && intDigits > 0 && StartsWith(text, i, culture.groupSeparator)) {
            // Group separators are skipped wherever they follow a first digit, without checking
            // group sizes: in the invariant culture "1,234" reads as 1234 and "1,2" as 12.
            i += culture.groupSeparator.size();
        } else {
            break;
        }
    }
    if (StartsWith(text, i, culture.decimalSeparator)) {
        i += culture.decimalSeparator.size();
        canonical += '.';
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            if (text[i] != '0') seenNonZero = true;
            if (!seenNonZero) ++leadingFracZeros;
            canonical += text[i];
            ++fracDigits;
        }
    }
    // Digits on one side of the separator are enough: ".5" and "5." pass, a lone "." does not.
    if (intDigits + fracDigits == 0) return {Status::Format, 0};
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        canonical += 'e';
        bool expNegative = false;
        if (StartsWith(text, i, culture.minusSign)) {
            i += culture.minusSign.size();
            expNegative = true;
        } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            // The ASCII '-' is accepted here even when the culture's minus sign is a different
            // text.
            expNegative = text[i++] == '-';
        }
        if (expNegative) canonical += '-';
        size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            canonical += text[i];
            // This copy only serves the overflow test below, so it stops growing at six digits to
            // keep the long from overflowing; canonical still receives all the digits.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == start) return {Status::Format, 0};
        if (expNegative) exponent = -exponent;
    }
    if (!OnlySpaceFrom(text, i)) return {Status::Format, 0};

    T value{};
    auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same error, so the position of the
        // first non-zero digit plus the exponent tells them apart. "1e400" as a double gives 1 +
        // 400 = 401, an Overflow. "0.001e-400" has no significant integer digit and two leading
        // fraction zeros, so -2 - 400 = -402, which reads as zero with its sign kept.
        long magnitude = intDigits - leadingIntZeros > 0 ? intDigits - leadingIntZeros : -leadingFracZeros;
        if (magnitude + exponent > 0) return {Status::Overflow, 0};
        return {Status::Ok, negative ? -T(0) : T(0)};
    }
    if (error != std::errc() || end != canonical.data() + canonical.size()) return {Status::Format, 0};
    return {Status::Ok, value};
}

// Significant digits (no trailing zeros) and the decimal exponent of a finite value.
struct Digits {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// Splits to_chars' scientific text "d.ddde+XX" (sign already removed).
void SplitScientific(const char* begin, const char* end, Digits& out) {
    // "1.2500e+02" becomes digits 125 with exponent 2. Trailing zeros go, but one digit stays, so
    // zero is a single '0' with exponent 0.
    out.count = 0;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') out.digits[out.count++] = *p;
    int exponent = 0;
    bool negative = false;
    if (p < end) {
        ++p;
        if (*p == '-' || *p == '+') negative = *p++ == '-';
        for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    }
    out.exponent = negative ? -exponent : exponent;
    while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
}

// `precision` must lie in 1..24: one digit stands before the point, and Digits has room for 24
// before the trailing zeros are dropped.
template <class T>
void RoundedDigits(T magnitude, int precision, Digits& out) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1);
    SplitScientific(buffer, result.ptr, out);
}

template <class T>
void ShortestDigits(T magnitude, Digits& out) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    SplitScientific(buffer, result.ptr, out);
}

template <class T>
bool ReadsBackAs(const Digits& d, T magnitude) {
    char buffer[48];
    int n = 0;
    buffer[n++] = d.digits[0];
    if (d.count > 1) {
        buffer[n++] = '.';
        std::memcpy(buffer + n, d.digits + 1, static_cast<size_t>(d.count - 1));
        n += d.count - 1;
    }
    // The exponent goes in one place further on, leaving a gap for the 'e' written next. Digits
    // 125 with exponent 2 become "1.25e2", which needs no plus sign or padding to be read.
    auto e = std::to_chars(buffer + n + 1, buffer + sizeof buffer, d.exponent);
    buffer[n] = 'e';
    T back{};
    auto r = std::from_chars(buffer, e.ptr, back);
    return r.ec == std::errc() && back == magnitude;
}

// With precision 7, digits 12345 and exponent 3 give "1234.5", digits 12 and exponent 3 are padded
// to "1200", and digits 12 with exponent -4 give "0.00012". Exponent -5 is the first small one to
// switch form, giving "1.2E-05"; exponent 7 is the first large one, giving "1.2E+07".
void Layout(std::string& out, bool negative, const Digits& d, int precision, std::string_view decimal,
            std::string_view minus) {
    if (negative && !(d.count == 1 && d.digits[0] == '0')) out += minus;
    int e = d.exponent;
    if (e > -5 && e < precision) {
        if (e >= 0) {
            for (int k = 0; k <= e; ++k) out += k < d.count ? d.digits[k] : '0';
            if (d.count > e + 1) {
                out += decimal;
                out.append(d.digits + e + 1, static_cast<size_t>(d.count - e - 1));
            }
        } else {
            out += '0';
            out += decimal;
            out.append(static_cast<size_t>(-e - 1), '0');
            out.append(d.digits, static_cast<size_t>(d.count));
        }
        return;
    }
    out += d.digits[0];
    if (d.count > 1) {
        out += decimal;
        out.append(d.digits + 1, static_cast<size_t>(d.count - 1));
    }
    out += 'E';
    out += e < 0 ? '-' : '+';
    int a = e < 0 ? -e : e;
    // The exponent has at least two digits, and its sign is ASCII whatever `minus` is.
    if (a < 10) out += '0';
    char buffer[8];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, a);
    out.append(buffer, r.ptr);
}

// Must run before the digit functions, because SplitScientific would take the letters of "nan" or
// "inf" for digits. The words are the same in every culture.
template <class T>
bool AppendNonFinite(std::string& out, T value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

template <class T>
void General(std::string& out, T value, int precision, const Culture& culture) {
    if (AppendNonFinite(out, value)) return;
    Digits d;
    RoundedDigits(std::fabs(value), precision, d);
    Layout(out, value < 0, d, precision, culture.decimalSeparator, culture.minusSign);
}

// `shortPrecision` digits when they read back as the value, else `longPrecision`.
template <class T>
void RoundTrip(std::string& out, T value, int shortPrecision, int longPrecision) {
    // Digits are worked out without a sign; Layout adds it back from value < 0, so negative zero
    // is written as "0".
    T magnitude = std::fabs(value);
    Digits shortest;
    ShortestDigits(magnitude, shortest);
    // For normal doubles, and normal floats whose leading digit is below 8, a
    // 15 (7) digit grid point is unique within the value's rounding interval,
    // so the shortest digits are the rounded ones.
    bool unique = std::isnormal(magnitude) && (std::is_same_v<T, double> || shortest.digits[0] < '8');
    // The precision passed on also decides where Layout turns to exponent form: the double 1e15
    // has one digit, but its exponent is not below 15, so it becomes "1E+15".
    if (shortest.count <= shortPrecision && unique) {
        Layout(out, value < 0, shortest, shortPrecision, ".", "-");
        return;
    }
    Digits d;
    int precision = longPrecision;
    if (shortest.count <= shortPrecision) {
        // Usually the rounded digits are the shortest ones; when not, they must still read back.
        RoundedDigits(magnitude, shortPrecision, d);
        bool same = d.count == shortest.count && d.exponent == shortest.exponent &&
                    std::memcmp(d.digits, shortest.digits, static_cast<size_t>(d.count)) == 0;
        if (same || ReadsBackAs(d, magnitude)) precision = shortPrecision;
    }
    // Reached with the long precision when the shortest digits are too many or the rounded ones
    // fail to read back. The float 123456792 needs eight digits, so it is written with nine, as
    // "123456792".
    if (precision == longPrecision) RoundedDigits(magnitude, longPrecision, d);
    Layout(out, value < 0, d, precision, ".", "-");
}

}  // namespace

Parsed<int64_t> ParseInteger(std::string_view text, const Culture& culture, int64_t min, int64_t max) {
    // |min| as an unsigned number, also for the lowest int64_t.
    uint64_t minMagnitude = min < 0 ? static_cast<uint64_t>(-(min + 1)) + 1 : 0;
    uint64_t maxMagnitude = max > 0 ? static_cast<uint64_t>(max) : 0;
    bool negative = false;
    // The magnitude is limited by the wider side of the range, and each sign is checked against
    // its own side afterwards. For -128..127 the limit is 128, so "128" gets through here and
    // overflows below, while "-128" is accepted.
    Parsed<uint64_t> m = ParseMagnitude(text, culture, std::max(minMagnitude, maxMagnitude), negative);
    if (!m.ok()) return {m.status, 0};
    // Zero leaves early because the negative branch subtracts 1 from the unsigned magnitude, which
    // would wrap for "-0".
    if (m.value == 0) return {Status::Ok, 0};
    if (negative) {
        if (m.value > minMagnitude) return {Status::Overflow, 0};
        // Negates without signed overflow even for the lowest int64_t: magnitude
        // 9223372036854775808 less 1 fits in int64_t, and its negation less 1 is the minimum.
        return {Status::Ok, -static_cast<int64_t>(m.value - 1) - 1};
    }
    if (m.value > maxMagnitude) return {Status::Overflow, 0};
    return {Status::Ok, static_cast<int64_t>(m.value)};
}

Parsed<uint64_t> ParseUnsigned(std::string_view text, const Culture& culture, uint64_t max) {
    bool negative = false;
    Parsed<uint64_t> m = ParseMagnitude(text, culture, max, negative);
    // "-0" is accepted as 0, while "-5" is well formed but below the range, hence Overflow and not
    // Format.
    if (m.ok() && negative && m.value != 0) return {Status::Overflow, 0};
    return m;
}

Parsed<double> ParseDouble(std::string_view text, const Culture& culture) { return ParseFloating<double>(text, culture); }
// Parsed straight to float, since going through double would round twice and could end on a
// neighbouring value.
Parsed<float> ParseFloat(std::string_view text, const Culture& culture) { return ParseFloating<float>(text, culture); }

void AppendGeneral(std::string& out, double value, int precision, const Culture& culture) {
    General(out, value, precision, culture);
}
void AppendGeneral(std::string& out, float value, int precision, const Culture& culture) {
    General(out, value, precision, culture);
}
void AppendRoundTrip(std::string& out, float value) { RoundTrip(out, value, 7, 9); }
void AppendRoundTrip(std::string& out, double value) { RoundTrip(out, value, 15, 17); }

void AppendUnsigned(std::string& out, uint64_t value) {
    // The largest uint64_t has 20 digits, so to_chars cannot run out of room.
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

}  // namespace VyrSpace::NumberText
