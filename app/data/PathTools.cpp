/*
 * Turns record names into file names and keeps clashing ones apart. Text is first split into code
 * points with their byte ranges, so filtering, cutting and reading a trailing number do not split
 * a character. GetFileNameBase filters before it cuts; NumberedFileName starts from that base and
 * asks isTaken again after each new number until a name is free. No state is kept between calls.
 */
#include "app/data/PathTools.h"

#include <charconv>
#include <limits>
#include <unordered_set>

#include "engine/services/Unicode.h"

namespace NoctavisTools {

namespace {

using Engine::Unicode;

struct CodePoint {
    int32_t value;
    size_t begin;
    size_t end;
};

// Decodes text into code points; invalid sequences come back with a negative value.
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> points;
    for (size_t at = 0; at < text.size();) {
        const Unicode::CodePoint point = Unicode::Next(text, at);
        points.push_back({point.value, at, at + point.size});
        at += point.size;
    }
    return points;
}

bool IsKeptInFileName(int32_t c) {
    return c >= 0 && (Unicode::IsLetter(c) || Unicode::IsDecimalDigit(c) || Unicode::IsWhiteSpace(c) || c == '-' || c == '_');
}

// Empty text counts as blank; text with an invalid sequence does not.
bool IsBlank(std::string_view text) {
    for (const auto& point : Decode(text))
        if (point.value < 0 || !Unicode::IsWhiteSpace(point.value)) return false;
    return true;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string PathTools::GetFileNameFromString(std::string_view name) {
    std::string kept;
    // The result cannot outgrow the name: kept characters are copied as they are, and a white
    // space character becomes one byte.
    kept.reserve(name.size());
    for (const auto& point : Decode(name)) {
        if (!IsKeptInFileName(point.value)) continue;
        // A tab or a line break in a file name is invisible in most listings and breaks scripts.
        if (Unicode::IsWhiteSpace(point.value))
            kept += ' ';
        else
            kept.append(name.substr(point.begin, point.end - point.begin));
    }
    return kept;
}

std::string PathTools::GetFileNameBase(std::string_view name) {
    // The extension goes before the filtering, which would drop its dot and turn "Ann.json" into
    // "Annjson".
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
    // Walks back from the end while the characters are numeric; for "Ann12" runBegin stops at 3.
    for (auto it = points.rbegin(); it != points.rend() && Unicode::IsNumber(it->value); ++it) runBegin = it->begin;
    const std::string_view run = name.substr(runBegin);
    if (run.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    // The whole run must read. from_chars takes only ASCII digits, so a run holding another
    // script's numeral is refused, as is 2147483648.
    if (error != std::errc() || end != run.data() + run.size()) return std::nullopt;
    return value;
}

std::string_view PathTools::TruncateUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t cut = 0;
    for (const auto& point : Decode(text)) {
        // Cutting "ab€" to 4 bytes keeps "ab", because the euro sign ends at byte 5.
        if (point.end > maxBytes) break;
        cut = point.end;
    }
    return text.substr(0, cut);
}

std::string PathTools::NumberedFileName(std::string_view recordName, std::string_view fallback,
                                        const std::function<bool(const std::string&)>& isTaken) {
    std::string base = GetFileNameBase(recordName);
    // The fallback is cut to length but not filtered, so it must already suit a file name.
    if (IsBlank(base)) base = std::string(TruncateUtf8(fallback, MAX_BASE_BYTES));

    // Names near the length limit are numbered by shortening the text before the number;
    // the seen set stops the one case where that would repeat a name forever.
    std::unordered_set<std::string> seen;
    while (isTaken(base + std::string(JSON_EXTENSION))) {
        seen.insert(base);
        std::string prefix = base;
        int64_t next = 2;
        if (const auto number = ExtractIntEndname(base)) {
            // Removes as many digits as the number has without leading zeros: "Ann007" leaves
            // "Ann00", and adding 8 gives "Ann008".
            prefix.resize(base.size() - std::to_string(*number).size());
            // Widened before adding, as 2147483647 + 1 does not fit in 32 bits.
            next = int64_t{*number} + 1;
        }
        const std::string digits = std::to_string(next);
        // The base may take 250 bytes, so a two-digit number leaves 248 for the prefix.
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
