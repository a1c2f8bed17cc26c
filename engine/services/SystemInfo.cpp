/*
 * Maps locale names to languages and languages to names through one table. systemLanguage picks
 * the variable and passes its value to ParseLanguage, which cuts it to the language part and
 * compares in lower case.
 */
#include "engine/services/SystemInfo.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {
struct LanguageRow {
    SystemLanguage language;
    std::string_view code;  // ISO 639-1
    std::string_view name;
};

constexpr std::array<LanguageRow, 8> LANGUAGES{{
    {SystemLanguage::Unknown, "", "Unknown"},
    {SystemLanguage::English, "en", "English"},
    {SystemLanguage::French, "fr", "French"},
    {SystemLanguage::German, "de", "German"},
    {SystemLanguage::Spanish, "es", "Spanish"},
    {SystemLanguage::Italian, "it", "Italian"},
    {SystemLanguage::Portuguese, "pt", "Portuguese"},
    {SystemLanguage::Dutch, "nl", "Dutch"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, so a char above 0x7F has to pass
    // through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

SystemLanguage SystemInfo::systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides even when its value is not recognised: LC_ALL=C
        // gives Unknown although LANG=fr_FR is set.
        if (value && *value) return ParseLanguage(value);
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::ParseLanguage(std::string_view locale) {
    // The language is what comes before the territory, codeset or modifier.
    std::string language = Lower(locale.substr(0, locale.find_first_of("_-.@")));
    if (language.empty()) return SystemLanguage::Unknown;
    // Codes and full names both match: "pt_BR.UTF-8" is cut to "pt", a code, and
    // "German_Germany.1252" to "german", a name in lower case.
    for (const auto& row : LANGUAGES)
        if (!row.code.empty() && (language == row.code || language == Lower(row.name))) return row.language;
    return SystemLanguage::Unknown;
}

std::string_view SystemInfo::LanguageName(SystemLanguage language) {
    for (const auto& row : LANGUAGES)
        if (row.language == language) return row.name;
    return "Unknown";
}

}  // namespace Engine
