#pragma once
// What the device says about its user: the system language, read from the locale
// environment.

#include <string_view>

namespace Engine {

enum class SystemLanguage { Unknown, English, French, German, Spanish, Italian, Portuguese, Dutch };

class SystemInfo {
public:
    // The language of the first non-empty one of LC_ALL, LC_MESSAGES and LANG.
    static SystemLanguage systemLanguage();

    // The language of a locale name: "fr_FR.UTF-8", "fr", "French_France.1252" → French;
    // "C", "POSIX", "" and unknown languages → Unknown.
    static SystemLanguage ParseLanguage(std::string_view locale);

    // "English", "French", ... ("Unknown" for Unknown).
    static std::string_view LanguageName(SystemLanguage language);
};

}  // namespace Engine
