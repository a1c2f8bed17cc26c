/*
 * Reads values out of parsed foreign sheets by dotted path and reports what is changed or left
 * behind. Text, Number, Object and Array work alike: At finds the value, absent or null gives
 * nothing, and a wrong kind throws with the path. Rating combines Number with Clamp. ReportUnread
 * does not know which paths were read through the other methods, so its patterns must be kept in
 * step with what the calling reader takes.
 */
#include "app/data/SheetFields.h"

#include <algorithm>

#include "vyrspace/json/VyrConvert.h"

namespace NoctavisTools {

namespace {

using VyrSpace::Dictionary;
using VyrSpace::Value;

// Splits at each dot: "a.b.c" gives "a", "b" and "c", and an empty path gives one empty segment.
// The segments are views, so the text behind path must outlive them.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (true) {
        const size_t dot = path.find('.');
        segments.push_back(path.substr(0, dot));
        if (dot == std::string_view::npos) return segments;
        path.remove_prefix(dot + 1);
    }
}

// How the path's segments meet the pattern's: Covered when the pattern is a
// prefix of the path, Inside when the path is a strict prefix of the pattern,
// Apart otherwise.
enum class Match { Covered, Inside, Apart };

// Only the length both share is compared, and "*" stands for exactly one segment. Against the
// pattern "a.*.c", the path "a.b" is Inside, "a.b.c.d" is Covered and "a.x.d" is Apart.
Match MatchPattern(const std::vector<std::string_view>& path, const std::vector<std::string_view>& pattern) {
    const size_t common = std::min(path.size(), pattern.size());
    for (size_t i = 0; i < common; ++i)
        if (pattern[i] != "*" && pattern[i] != path[i]) return Match::Apart;
    return pattern.size() <= path.size() ? Match::Covered : Match::Inside;
}

// Walks the tree depth first. path holds the keys from the root down to the current entry, and
// each push is matched by a pop so that siblings start from the same parent; prefix is the
// parent's path as text for the report.
void ReportUnreadBelow(const Dictionary& dictionary, std::vector<std::string_view>& path, const std::string& prefix,
                       const std::vector<std::vector<std::string_view>>& patterns, ImportReport& report) {
    for (const auto& entry : dictionary) {
        path.push_back(entry.key);
        bool covered = false;
        bool inside = false;
        for (const auto& pattern : patterns) {
            const Match match = MatchPattern(path, pattern);
            covered = covered || match == Match::Covered;
            inside = inside || match == Match::Inside;
        }
        const std::string here = prefix.empty() ? std::string(entry.key) : prefix + "." + std::string(entry.key);
        if (!covered) {
            // Only an object that some pattern reaches into is opened. Anything else with data is
            // reported once, by its topmost path: with the single pattern "a.b", data at "c.d" is
            // reported as "c".
            if (inside && entry.value.IsDictionary())
                ReportUnreadBelow(entry.value.AsDictionary(), path, here, patterns, report);
            else if (SheetFields::HasData(entry.value))
                report.Dropped(here);
        }
        path.pop_back();
    }
}

}  // namespace

const Value* SheetFields::At(const Dictionary& root, std::string_view path) {
    const Dictionary* dictionary = &root;
    const Value* value = nullptr;
    for (std::string_view segment : Segments(path)) {
        // Null here means the previous segment's value was not an object. Looking for "a.b" when
        // "a" is a text thus counts as absent, not as a wrong shape.
        if (!dictionary) return nullptr;
        value = dictionary->Find(segment);
        if (!value) return nullptr;
        dictionary = value->GetDictionary();
    }
    return value;
}

std::optional<std::string> SheetFields::Text(const Dictionary& root, std::string_view path) {
    const Value* value = At(root, path);
    if (!value || value->IsNull()) return std::nullopt;
    if (!value->IsString()) throw SheetShapeError(std::string(path), "a text");
    return std::string(value->AsString());
}

// Null throws here, unlike in Number, because there is no way to return an absent value.
int32_t SheetFields::NumberOf(const Value& value, std::string_view path) {
    if (!value.IsNumber()) throw SheetShapeError(std::string(path), "a number");
    return VyrSpace::VyrConvert::ToInt32(value, 0);
}

std::optional<int32_t> SheetFields::Number(const Dictionary& root, std::string_view path) {
    const Value* value = At(root, path);
    if (!value || value->IsNull()) return std::nullopt;
    return NumberOf(*value, path);
}

const Dictionary* SheetFields::Object(const Dictionary& root, std::string_view path) {
    const Value* value = At(root, path);
    if (!value || value->IsNull()) return nullptr;
    if (!value->IsDictionary()) throw SheetShapeError(std::string(path), "an object");
    return &value->AsDictionary();
}

const VyrSpace::List* SheetFields::Array(const Dictionary& root, std::string_view path) {
    const Value* value = At(root, path);
    if (!value || value->IsNull()) return nullptr;
    if (!value->IsList()) throw SheetShapeError(std::string(path), "a list");
    return &value->AsList();
}

// The range's min must not exceed its max, as std::clamp requires. With RATING, 7 becomes 5 and is
// reported, while 3 passes unreported.
int32_t SheetFields::Clamp(int32_t value, Range range, std::string_view path, ImportReport& report) {
    const int32_t clamped = std::clamp(value, range.min, range.max);
    if (clamped != value)
        report.Adjusted(ImportReport::Change::Clamped, std::string(path), std::to_string(value),
                        std::to_string(clamped));
    return clamped;
}

// The fallback is clamped as well, so one outside the range would be reported as a change to a
// value the file never held.
int32_t SheetFields::Rating(const Dictionary& root, std::string_view path, Range range, int32_t fallback,
                            ImportReport& report) {
    return Clamp(Number(root, path).value_or(fallback), range, path, report);
}

bool SheetFields::HasData(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            return false;
        case Value::Kind::Bool:
            return value.AsBool();
        case Value::Kind::String:
            return !value.AsString().empty();
        case Value::Kind::Array:
            // Lists and objects count only through their contents, so an empty one, or a list such
            // as [0, "", false], carries no data.
            return std::any_of(value.AsList().begin(), value.AsList().end(), [](const Value& v) { return HasData(v); });
        case Value::Kind::Object:
            return std::any_of(value.AsDictionary().begin(), value.AsDictionary().end(),
                               [](const auto& entry) { return HasData(entry.value); });
        default:
            // Compared as a double, so a fraction such as 0.4 counts as data. A kind that is
            // neither a number nor handled above also counts, and so gets reported rather than
            // lost silently.
            return value.IsNumber() ? VyrSpace::VyrConvert::ToDouble(value, 0) != 0 : true;
    }
}

void SheetFields::ReportUnread(const Dictionary& root, const std::vector<std::string_view>& patterns,
                               ImportReport& report) {
    // Split once, since the walk compares each entry it visits with the whole set of patterns.
    std::vector<std::vector<std::string_view>> split;
    split.reserve(patterns.size());
    for (std::string_view pattern : patterns) split.push_back(Segments(pattern));
    std::vector<std::string_view> path;
    ReportUnreadBelow(root, path, {}, split, report);
}

}  // namespace NoctavisTools
