#pragma once
// One language the localisation service offers.

#include <string>

namespace Engine {

struct LanguageLocale {
    std::string name;  // display name, e.g. "English (en)"; what the app stores and compares
    std::string code;  // string-table file code, e.g. "en"

    friend bool operator==(const LanguageLocale&, const LanguageLocale&) = default;
};

}  // namespace Engine
