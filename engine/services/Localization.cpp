/*
 * Turns text handles into wording through string tables that are loaded on first use and kept as
 * long as the service. The selected language is an index into a fixed list of locales:
 * SetSelectedLocale moves it and then calls the listeners, and GetString without a locale reads
 * it.
 */
#include "engine/services/Localization.h"

#include "engine/core/Time.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Log.h"

namespace Engine {

// Started in frame 10, the operation is done from frame 11 on, never within its own frame.
bool Localization::Operation::isDone() const { return Time::frameCount() > _startFrame; }

Localization& Localization::Instance() {
    static Localization instance(AssetPath::Of("strings"));
    return instance;
}

Localization::Localization(std::filesystem::path stringsRoot)
    : _stringsRoot(std::move(stringsRoot)), _locales{{"English (en)", "en"}, {"French (fr)", "fr"}} {}

Localization::Operation Localization::InitializationOperation() {
    // The first call fixes the frame, so a call in a later frame gets an operation that is already
    // done.
    if (!_initializationFrame) _initializationFrame = Time::frameCount();
    return Operation(*_initializationFrame);
}

void Localization::SetSelectedLocale(const LanguageLocale& locale) {
    const LanguageLocale* found = FindLocale(locale.code);
    // FindLocale matches a name or a code, so the name is compared as well: code "fr" under
    // another name is refused.
    if (!found || found->name != locale.name) {
        Log::Warning("Locale not offered : " + locale.name + " (" + locale.code + ")");
        return;
    }
    auto index = static_cast<size_t>(found - _locales.data());
    if (index == _selected) return;
    // Changed before the listeners run, so one that calls GetString gets the new language.
    _selected = index;
    _selectedLocaleChanged.Invoke(_locales[index]);
}

const LanguageLocale* Localization::FindLocale(std::string_view nameOrCode) const {
    for (const auto& locale : _locales)
        if (locale.name == nameOrCode || locale.code == nameOrCode) return &locale;
    return nullptr;
}

std::string Localization::GetString(const LocalizedText& text) { return GetString(text, selectedLocale()); }

std::string Localization::GetString(const LocalizedText& text, const LanguageLocale& locale) {
    if (text.IsEmpty()) return {};
    if (auto wording = Table(text.table, locale.code).Find(text.key)) return std::string(*wording);
    Log::Warning("Missing localized string : table " + text.table + ", key " + text.key + ", language " + locale.code);
    return text.key;
}

Localization::Subscription Localization::AddSelectedLocaleChangedListener(LocaleListeners::Callback callback) {
    return _selectedLocaleChanged.Add(std::move(callback));
}

const StringTable& Localization::Table(const std::string& table, const std::string& code) {
    auto key = std::make_pair(table, code);
    auto it = _tables.find(key);
    // A std::map leaves its elements in place, so a returned table reference stays valid when
    // other tables are added.
    if (it == _tables.end())
        it = _tables.emplace(std::move(key), StringTable::Load(_stringsRoot / table / (code + ".txt"))).first;
    return it->second;
}

}  // namespace Engine
