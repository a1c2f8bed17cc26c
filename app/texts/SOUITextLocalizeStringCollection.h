#pragma once
// The interface-text catalogue: one LocalizedText per interface text, pointing into
// the "UI Text" string table, and the lookups that turn the app's keys (sheet keys,
// view ids, font keys, strategies) into entries. Read-only once made.

#include "app/data/FontKey.h"
#include "app/dice/V5WillPowerStrategy.h"
#include "app/shell/BaseView.h"
#include "engine/services/LocalizedText.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace NoctavisTools {

class SOUITextLocalizeStringCollection {
public:
    // Preference key of the language the user chose.
    static constexpr const char* SAVED_LANGUAGE = "SAVED_LANGUAGE";
    static constexpr const char* ENGLISH_LANGUAGE = "English (en)";
    static constexpr const char* FRENCH_LANGUAGE = "French (fr)";
    // Used when none was saved and the device is not French.
    static constexpr const char* DEFAULT_LANGUAGE = "English (en)";
    // The string table every entry points into.
    static constexpr const char* UI_TEXT_TABLE = "UI Text";

    SOUITextLocalizeStringCollection();

    // One read-only property per entry, e.g. diceNumber(), willpower(), aboutText().
#define NOCTAVIS_UI_TEXT(name) \
    const Engine::LocalizedText& name() const { return _entries[static_cast<std::size_t>(Entry::name)]; }
#include "app/texts/UITextEntries.h"
#undef NOCTAVIS_UI_TEXT

    // Every entry's name (its key in the table), in catalogue order.
    static std::span<const std::string_view> EntryNames();

    // Enumeration lookups: an unknown value logs an error and gives unknown().
    const Engine::LocalizedText& GetFontName(FontKey key) const;
    const Engine::LocalizedText& GetSceneName(BaseView::NoctavisView view) const;
    const Engine::LocalizedText& GetStrategyName(V5WillPowerStrategy strategy) const;

    // Key lookups (exact, case-sensitive): an unknown key logs an error and gives no
    // entry (an empty LocalizedText).
    // The entry of a sheet key, looked up by the family its key type names.
    const Engine::LocalizedText& GetFormKeyType(std::string_view keyType, std::string_view key) const;
    const Engine::LocalizedText& GetCharacterType(std::string_view key) const;
    const Engine::LocalizedText& GetAttribute(std::string_view key) const;
    const Engine::LocalizedText& GetSkill(std::string_view key) const;
    const Engine::LocalizedText& GetDiscipline(std::string_view key) const;

private:
    enum class Entry : std::size_t {
#define NOCTAVIS_UI_TEXT(name) name,
#include "app/texts/UITextEntries.h"
#undef NOCTAVIS_UI_TEXT
        Count
    };
    struct KeyToEntry {
        std::string_view key;
        Entry entry;
    };

    const Engine::LocalizedText& Of(Entry entry) const { return _entries[static_cast<std::size_t>(entry)]; }
    const Engine::LocalizedText& FindKey(std::span<const KeyToEntry> table, std::string_view key,
                                         std::string_view unknownMessage) const;
    const Engine::LocalizedText& NotHandled(int value, std::string_view function) const;

    std::array<Engine::LocalizedText, static_cast<std::size_t>(Entry::Count)> _entries;
    Engine::LocalizedText _noEntry;
};

}  // namespace NoctavisTools
