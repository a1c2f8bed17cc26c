#pragma once
// A dropdown field over the UI toolkit's own dropdown, which opens its list in place. The
// toolkit raises its selection event only when the selected index changes, so setting the
// active value to the one already selected raises nothing. The toolkit shows option texts
// as rich text, so this field is for app wordings, not for names the user typed.

#include <vector>

#include "vyrui/UIElements/VyrDropDown.h"

namespace Engine {
class Dropdown;
}

namespace VyrUI::UIElements {

class VyrDropDownInline : public VyrDropDown {
public:
    // Editor field.
    Engine::Handle<Engine::Dropdown> _dropdown;

    VyrObject dropdownValue() const override;
    std::vector<VyrObject> dropdownValues() const override;
    // Stores the options and gives the toolkit dropdown one option per pair, in order.
    void SetDropdownValues(const std::vector<VyrDropdownPair>& values) override;
    void SetDropdownActiveValue(const VyrObject& value) override;
    bool ExistDropdownValue(const VyrObject& value) const override;
    void SetDropdownInteractible(bool value) override;

protected:
    // Creation step: the toolkit's selection event arrives at OnValueChanged(index).
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::ListenerId _selectionListener = 0;
};

}  // namespace VyrUI::UIElements
