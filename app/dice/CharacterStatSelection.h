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

class CharacterStatSelection : public Engine::Component {
public:
    using Dropdown = VyrUI::UIElements::LocalizedVyrDropDownPopup;
    using ValueChangeCallback = std::function<void(const StatChoice&)>;

    static constexpr int32_t situationalMin = -10;
    static constexpr int32_t situationalMax = 20;

    // Titles and popup answers; any change of a field calls back with the five values.
    void Initialize(ValueChangeCallback onValueChange);
    void SetLockState(bool locked);
    // Every choice back to none and the modifier to 0, then one call back.
    void ResetAllDropdown();
    bool IsDefaultValues() const;
    StatChoice GetDropdownValues() const;
    // Fills the five lists from the character's sheet (every discipline without one).
    void SetDropdownValues(const CharacterData* character);

    // Each sets one field without calling back. A key or modifier the field does not offer
    // clears that choice (none, or a modifier of 0), with a warning.
    void SetAttribute(const std::string& value);
    void SetSkill(const std::string& value);
    void SetDiscipline(const std::string& value);
    void SetBackground(const std::string& value);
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
    void NotifyValueChange();

    bool _isLocked = false;
    ValueChangeCallback _onValueChange;
    std::vector<std::pair<Engine::Handle<Dropdown>, Engine::ListenerId>> _listeners;
};

}  // namespace NoctavisTools
