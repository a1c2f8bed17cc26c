#include "app/data/PathTools.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <limits>
#include <unordered_set>

namespace NoctavisTools {

namespace {

struct CodePoint {
    UChar32 value;
    size_t begin;
    size_t end;
};

// Decodes text into code points; invalid sequences come back with a negative value.
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> points;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t begin = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        points.push_back({c, static_cast<size_t>(begin), static_cast<size_t>(i)});
    }
    return points;
}

bool IsKeptInFileName(UChar32 c) {
    return c >= 0 && (u_isalnum(c) || u_isUWhiteSpace(c) || c == '-' || c == '_');
}

// Numbers in the Unicode sense: decimal digits, letter numerals and other numerals.
bool IsNumeric(UChar32 c) {
    if (c < 0) return false;
    const auto type = u_charType(c);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool IsBlank(std::string_view text) {
    for (const auto& point : Decode(text))
        if (point.value < 0 || !u_isUWhiteSpace(point.value)) return false;
    return true;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string PathTools::GetFileNameFromString(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    for (const auto& point : Decode(name)) {
        if (!IsKeptInFileName(point.value)) continue;
        // A tab or a line break in a file name is invisible in most listings and breaks scripts.
        if (u_isUWhiteSpace(point.value))
            kept += ' ';
        else
            kept.append(name.substr(point.begin, point.end - point.begin));
    }
    return kept;
}

std::string PathTools::GetFileNameBase(std::string_view name) {
    if (EndsWith(name, JSON_EXTENSION)) name.remove_suffix(JSON_EXTENSION.size());
    return std::string(TruncateUtf8(GetFileNameFromString(name), MAX_BASE_BYTES));
}

std::string PathTools::GetFileNameAndExtentionFromString(std::string_view name) {
    return GetFileNameBase(name) + std::string(JSON_EXTENSION);
}

bool PathTools::ExistFileNameInList(const std::vector<std::filesystem::path>& files,
                                    std::string_view fileNameAndExtension) {
    for (const auto& file : files)
        if (file.filename().string() == fileNameAndExtension) return true;
    return false;
}

std::optional<int32_t> PathTools::ExtractIntEndname(std::string_view name) {
    const auto points = Decode(name);
    size_t runBegin = name.size();
    for (auto it = points.rbegin(); it != points.rend() && IsNumeric(it->value); ++it) runBegin = it->begin;
    const std::string_view run = name.substr(runBegin);
    if (run.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (error != std::errc() || end != run.data() + run.size()) return std::nullopt;
    return value;
}

std::string_view PathTools::TruncateUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t cut = 0;
    for (const auto& point : Decode(text)) {
        if (point.end > maxBytes) break;
        cut = point.end;
    }
    return text.substr(0, cut);
}

std::string PathTools::NumberedFileName(std::string_view recordName, std::string_view fallback,
                                        const std::function<bool(const std::string&)>& isTaken) {
    std::string base = GetFileNameBase(recordName);
    if (IsBlank(base)) base = std::string(TruncateUtf8(fallback, MAX_BASE_BYTES));

    // Names near the length limit are numbered by shortening the text before the number;
    // the seen set stops the one case where that would repeat a name forever.
    std::unordered_set<std::string> seen;
    while (isTaken(base + std::string(JSON_EXTENSION))) {
        seen.insert(base);
        std::string prefix = base;
        int64_t next = 2;
        if (const auto number = ExtractIntEndname(base)) {
            prefix.resize(base.size() - std::to_string(*number).size());
            next = int64_t{*number} + 1;
        }
        const std::string digits = std::to_string(next);
        std::string candidate = std::string(TruncateUtf8(prefix, MAX_BASE_BYTES - digits.size())) + digits;
        if (seen.contains(candidate)) {
            // Only a prefix ending in an unreadable digit run can get here: drop that run.
            while (!prefix.empty() && prefix.back() >= '0' && prefix.back() <= '9') prefix.pop_back();
            candidate = std::string(TruncateUtf8(prefix, MAX_BASE_BYTES - digits.size())) + digits;
        }
        base = std::move(candidate);
    }
    return base + std::string(JSON_EXTENSION);
}

}  // namespace NoctavisTools
