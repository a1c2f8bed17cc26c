#pragma once
// How numbers are written for the user: the decimal separator, the group
// separator and the minus sign. The invariant culture (point, comma, '-') is
// what files use; the current culture is what conversions of user text try first.

#include <string>

namespace VyrSpace {

struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string minusSign = "-";

    static const Culture& Invariant();
    // The process locale's LC_NUMERIC (as the environment sets it).
    static Culture FromProcessLocale();
    // The culture conversions use; FromProcessLocale() until replaced.
    static const Culture& Current();
    static void SetCurrent(Culture culture);
};

// Replaces the current culture while it lives (tests, a language switch).
class ScopedCulture {
public:
    explicit ScopedCulture(Culture culture);
    ~ScopedCulture();
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    Culture _previous;
};

}  // namespace VyrSpace
