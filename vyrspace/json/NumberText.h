#pragma once
// Number text of the conversion library: the parse rules shared by VyrParse,
// VyrConvert and the JSON reader, and the general ("G") and round-trip forms
// shared by the text form of values and the JSON writer.

#include <cstdint>
#include <string>
#include <string_view>

#include "vyrspace/json/Culture.h"

namespace VyrSpace::NumberText {

enum class Status { Ok, Format, Overflow };

template <class T>
struct Parsed {
    Status status = Status::Format;
    T value{};
    bool ok() const { return status == Status::Ok; }
};

// Surrounding white space, an optional leading sign, decimal digits; the value
// must lie in min..max.
Parsed<int64_t> ParseInteger(std::string_view text, const Culture& culture, int64_t min, int64_t max);
Parsed<uint64_t> ParseUnsigned(std::string_view text, const Culture& culture, uint64_t max);
// Surrounding white space, leading sign, group separators in the integer part,
// decimal separator, exponent. Too large is Overflow; too small reads as zero.
Parsed<double> ParseDouble(std::string_view text, const Culture& culture);
Parsed<float> ParseFloat(std::string_view text, const Culture& culture);

// General format with `precision` significant digits (plain when -5 < e < p,
// else d.dddE+XX); non-finite values as "NaN", "Infinity", "-Infinity".
void AppendGeneral(std::string& out, double value, int precision, const Culture& culture);
void AppendGeneral(std::string& out, float value, int precision, const Culture& culture);
// Invariant round-trip text: 7 digits when they read back, else 9 (floats);
// 15, else 17 (doubles). The value must be finite.
void AppendRoundTrip(std::string& out, float value);
void AppendRoundTrip(std::string& out, double value);
void AppendUnsigned(std::string& out, uint64_t value);

}  // namespace VyrSpace::NumberText
