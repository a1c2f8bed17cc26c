#pragma once
// The five choices of a character tab: attribute, skill, discipline, advantage (keys, the
// empty string meaning none) and a situational modifier from -10 to 20.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/data/CharacterData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

namespace NoctavisTools {

// The five values of the choices, in their order.
struct StatChoice {
    std::string attribute;
    std::string skill;
    std::string discipline;
    std::string background;
    // None when the field holds no integer.
    std::optional<int32_t> situational;
};

// What each choice adds to a pool from a character's sheet.
struct ChoiceRatings {
    int32_t attribute = 0;
    int32_t skill = 0;
    int32_t discipline = 0;
    int32_t background = 0;
};

class CharacterStatSelection : public Engine::Component {
public:
    using Dropdown = VyrUI::UIElements::LocalizedVyrDropDownPopup;
    using ValueChangeCallback = std::function<void(const StatChoice&)>;

    static constexpr int32_t situationalMin = -10;
    static constexpr int32_t situationalMax = 20;
    // The fields' rows: a field (title and box) and the space after it, below a margin.
    static constexpr float FIELD_ROW = 72.f;
    static constexpr float FIELDS_TOP = 4.f;

    // The sheet's ratings of the choices: 0 for none, a blank key or a key the sheet lacks.
    static ChoiceRatings RatingsOf(const CharacterData& character, const StatChoice& choice);

    // Places `e` in column `column` of `columns` across its parent, `top` below its top
    // edge: the fields' columns, for the parts that line up with them.
    static void PlaceInColumn(Engine::Element& e, int column, int columns, float top, float height);
    // The five fields in reading order over `columns` columns (the character tab's two:
    // attribute and skill, discipline and advantage, situational); the element takes their
    // height, which is returned.
    float ArrangeFields(int columns);

    // Titles and popup answers; any change of a field calls back with the five values.
    void Initialize(ValueChangeCallback onValueChange);
    void SetLockState(bool locked);
    // Every choice back to none and the modifier to 0, then one call back.
    void ResetAllDropdown();
    bool IsDefaultValues() const;
    StatChoice GetDropdownValues() const;
    // Fills the five lists from the character's sheet (every discipline and no advantage
    // without one). With a character, attributes, skills and disciplines show the sheet's
    // rating beside their names ("Brawl (3)"), in the current language: fill them again
    // after a language change.
    void SetDropdownValues(const CharacterData* character);

    // Each fills one list without calling back: the first form builds it (see
    // SetDropdownValues), the second takes a ready one. The field keeps its choice when
    // the new list offers that value, and falls back to none (a modifier of 0) otherwise,
    // so a replaced advantage list keeps the current advantage while it is still offered.
    using KeyOptions = std::vector<VyrUI::UIElements::LocalizedVyrDropdownPair>;
    using NameOptions = std::vector<VyrUI::UIElements::VyrDropdownPair>;
    void SetAttributesDropdownValues(const CharacterData* character = nullptr);
    void SetAttributesDropdownValues(const KeyOptions& values);
    void SetSkillsDropdownValues(const CharacterData* character = nullptr);
    void SetSkillsDropdownValues(const KeyOptions& values);
    // Only the disciplines the character rates above 0; every one without a character.
    void SetDisciplinesDropdownValues(const CharacterData* character);
    void SetDisciplinesDropdownValues(const KeyOptions& values);
    // None, then the character's advantage names as typed.
    void SetbackgroundsDropdownValues(const CharacterData* character);
    void SetbackgroundsDropdownValues(const NameOptions& values);
    // Every modifier from situationalMin to situationalMax.
    void SetSituationsDropdownValues();
    void SetSituationsDropdownValues(const NameOptions& values);

    // Each sets one field without calling back. Attributes, skills and modifiers the field
    // does not offer clear that choice (none, or a modifier of 0), with a warning; so do
    // disciplines and advantages when `safe`, while without it the field logs the miss and
    // keeps its choice.
    void SetAttribute(const std::string& value);
    void SetSkill(const std::string& value);
    void SetDiscipline(const std::string& value, bool safe = true);
    void SetBackground(const std::string& value, bool safe = true);
    void SetSituational(int32_t value);

    std::string attributeValue() const;
    std::string skillValue() const;
    std::string disciplineValue() const;
    std::string backgroundValue() const;
    std::optional<int32_t> situationalValue() const;

    // Editor fields.
    Engine::Handle<Dropdown> _attributesDropdown;
    Engine::Handle<Dropdown> _skillsDropdown;
    Engine::Handle<Dropdown> _disciplinesDropdown;
    Engine::Handle<Dropdown> _backgroundsDropdown;
    Engine::Handle<Dropdown> _situationalDropdown;

protected:
    void OnDestroy() override;

private:
    std::vector<Dropdown*> Dropdowns() const;
    void AttachListeners();
    void DetachListeners();
    void SetWithoutNotify(Dropdown* dropdown, const VyrUI::VyrObject& value, const VyrUI::VyrObject& cleared);
    // Replaces a field's list, keeping its choice when still offered, else `cleared`.
    template <class Options>
    void ReplaceOptions(Dropdown* dropdown, const Options& values, const VyrUI::VyrObject& cleared);
    void NotifyValueChange();
    // None, then each key as the catalogue names it, rated from the sheet when there is one.
    template <class Name, class Rating>
    void FillKeyList(Dropdown* dropdown, const std::vector<std::string>& keys, const CharacterData* character,
                     Name name, Rating rating);

    bool _isLocked = false;
    ValueChangeCallback _onValueChange;
    std::vector<std::pair<Engine::Handle<Dropdown>, Engine::ListenerId>> _listeners;
};

}  // namespace NoctavisTools
