#pragma once
// Reading the other tools' files: values found by dotted path, wrong shapes
// refused with the path, ratings brought into the sheet's range with the change
// reported, and what no reader took reported as dropped.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/ImportReport.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

// A value of the wrong kind: the file is refused rather than read half.
class SheetShapeError : public std::runtime_error {
public:
    explicit SheetShapeError(const std::string& path, std::string_view expected)
        : std::runtime_error(path + " is not " + std::string(expected)) {}
};

class SheetFields {
public:
    struct Range {
        int32_t min;
        int32_t max;
    };
    // What every sheet format allows for a rated trait and for humanity.
    static constexpr Range RATING{0, 5};
    static constexpr Range HUMANITY{0, 10};

    // The value at "a.b.c" (keys may hold spaces, never dots); nullptr when any
    // step is absent.
    static const VyrSpace::Value* At(const VyrSpace::Dictionary& root, std::string_view path);
    // Absent and null give none; anything but a string throws.
    static std::optional<std::string> Text(const VyrSpace::Dictionary& root, std::string_view path);
    // Absent and null give none; a fraction is rounded as the records round;
    // other kinds throw.
    static std::optional<int32_t> Number(const VyrSpace::Dictionary& root, std::string_view path);
    static int32_t NumberOf(const VyrSpace::Value& value, std::string_view path);
    // Absent and null give nullptr; anything but an object or a list throws.
    static const VyrSpace::Dictionary* Object(const VyrSpace::Dictionary& root, std::string_view path);
    static const VyrSpace::List* Array(const VyrSpace::Dictionary& root, std::string_view path);

    // The number at path (fallback when absent) brought into range; a change is
    // reported.
    static int32_t Rating(const VyrSpace::Dictionary& root, std::string_view path, Range range, int32_t fallback,
                          ImportReport& report);
    static int32_t Clamp(int32_t value, Range range, std::string_view path, ImportReport& report);

    // Whether a value carries anything: a non-empty text, a non-zero number,
    // true, or a list or object with such a value inside.
    static bool HasData(const VyrSpace::Value& value);

    // Reports as dropped every path of root that carries data and that no pattern
    // covers. A pattern is a dotted path whose segments may be "*" (any key); it
    // covers its path and everything below it.
    static void ReportUnread(const VyrSpace::Dictionary& root, const std::vector<std::string_view>& patterns,
                             ImportReport& report);
};

}  // namespace NoctavisTools
