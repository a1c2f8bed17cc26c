#pragma once
// The localisation service: string tables per language, the offered locales, the
// selected one and its change notification.

#include "engine/services/LanguageLocale.h"
#include "engine/services/ListenerList.h"
#include "engine/services/LocalizedText.h"
#include "engine/services/StringTable.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Localization {
public:
    using LocaleListeners = ListenerList<LanguageLocale>;
    using Subscription = LocaleListeners::Subscription;

    // The start-up wait: done once a frame after the one it was started in has begun.
    class Operation {
    public:
        bool isDone() const;

    private:
        friend class Localization;
        explicit Operation(int64_t startFrame) : _startFrame(startFrame) {}
        int64_t _startFrame;
    };

    // The app's service, reading assets/strings.
    static Localization& Instance();

    // A service reading <stringsRoot>/<table>/<code>.txt.
    explicit Localization(std::filesystem::path stringsRoot);

    // Starts the initialisation on the first call; later calls return the same operation.
    Operation InitializationOperation();

    // "English (en)" then "French (fr)".
    const std::vector<LanguageLocale>& availableLocales() const { return _locales; }
    const LanguageLocale& selectedLocale() const { return _locales[_selected]; }
    // Selects an offered locale and notifies the listeners when it changes; a locale
    // that is not offered is refused with a warning.
    void SetSelectedLocale(const LanguageLocale& locale);

    // The offered locale with that display name or code, or nothing.
    const LanguageLocale* FindLocale(std::string_view nameOrCode) const;

    // The selected language's wording. A missing entry logs one warning naming table
    // and key and gives the key; an empty handle gives "".
    std::string GetString(const LocalizedText& text);
    std::string GetString(const LocalizedText& text, const LanguageLocale& locale);

    // Called with the new locale after every change of selection, in registration order.
    [[nodiscard]] Subscription AddSelectedLocaleChangedListener(LocaleListeners::Callback callback);

private:
    const StringTable& Table(const std::string& table, const std::string& code);

    std::filesystem::path _stringsRoot;
    std::vector<LanguageLocale> _locales;
    size_t _selected = 0;
    std::optional<int64_t> _initializationFrame;
    // (table, code), loaded on first use. Bound: one per table and language asked for;
    // tables are named by the code, not by data (the app has one, in two languages).
    std::map<std::pair<std::string, std::string>, StringTable> _tables;
    LocaleListeners _selectedLocaleChanged;
};

}  // namespace Engine
