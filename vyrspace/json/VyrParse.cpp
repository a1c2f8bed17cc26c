/*
 * Turns text into numbers and booleans, handing back the caller's default when the text is
 * refused, so a caller can't tell a refusal from text that spells the default. Number parsing is
 * left to NumberText, and its value is used only after ok(). Float parsing alone can follow the
 * current culture; the other number reads use the invariant one. ReadEnumNumber instead reports
 * success separately from the value.
 */
#include "vyrspace/json/VyrParse.h"

#include <limits>
#include <string>

#include "vyrspace/json/Culture.h"
#include "vyrspace/json/NumberText.h"

namespace VyrSpace {

float VyrParse::ParseFloatSafe(std::string_view sValue, float fDefault, bool bUseCulture) {
    auto r = NumberText::ParseFloat(sValue, bUseCulture ? Culture::Current() : Culture::Invariant());
    return r.ok() ? r.value : fDefault;
}

int32_t VyrParse::ParseIntSafe(std::string_view sValue, int32_t nDefault) {
    // The target type's limits go in with the text, since the result is narrowed afterwards.
    auto r = NumberText::ParseInteger(sValue, Culture::Invariant(), std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max());
    return r.ok() ? static_cast<int32_t>(r.value) : nDefault;
}

uint32_t VyrParse::ParseUIntSafe(std::string_view sValue, uint32_t nDefault) {
    auto r = NumberText::ParseUnsigned(sValue, Culture::Invariant(), std::numeric_limits<uint32_t>::max());
    return r.ok() ? static_cast<uint32_t>(r.value) : nDefault;
}

int64_t VyrParse::ParseLongSafe(std::string_view sValue, int64_t nDefault) {
    auto r = NumberText::ParseInteger(sValue, Culture::Invariant(), std::numeric_limits<int64_t>::min(),
                                      std::numeric_limits<int64_t>::max());
    return r.ok() ? r.value : nDefault;
}

double VyrParse::ParseDoubleSafe(std::string_view sValue, double fDefault) {
    auto r = NumberText::ParseDouble(sValue, Culture::Invariant());
    return r.ok() ? r.value : fDefault;
}

bool VyrParse::ParseBoolSafe(std::string_view sValue, bool bDefault) {
    // The digits are matched before trimming: "1" gives true, but " 1" falls through to the
    // default, while " TRUE " is accepted.
    if (sValue == "0") return false;
    if (sValue == "1") return true;
    std::string lowered = LowerInvariant(TrimSpace(sValue));
    if (lowered == "true") return true;
    if (lowered == "false") return false;
    return bDefault;
}

// Returns a view into the caller's text, which must outlive it; all-space text gives an empty
// view.
std::string_view VyrParse::TrimSpace(std::string_view text) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool VyrParse::ReadEnumNumber(std::string_view text, bool isSigned, int64_t& value) {
    if (isSigned) {
        auto r = NumberText::ParseInteger(text, Culture::Invariant(), std::numeric_limits<int64_t>::min(),
                                          std::numeric_limits<int64_t>::max());
        // Written even on failure, so callers must test the return value first.
        value = r.value;
        return r.ok();
    }
    // Capped at the int64 maximum so that the cast below can't turn negative.
    auto r = NumberText::ParseUnsigned(text, Culture::Invariant(), std::numeric_limits<int64_t>::max());
    value = static_cast<int64_t>(r.value);
    return r.ok();
}

std::string VyrParse::LowerInvariant(std::string_view text) {
    std::string out(text);
    // Only ASCII letters change, 'A' (65) to 'a' (97); UTF-8 multi-byte sequences stay intact.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

}  // namespace VyrSpace
