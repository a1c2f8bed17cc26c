/*
 * Adds a single choice to a popup. Initialize leaves the answers disabled until SetOptions has
 * taken over the lines and wired their taps to OnClic. OnClic moves the selection to one line and
 * remembers it in _activeLine, and callbackData gives that line's value to the answer's callback.
 * SetActiveOption selects from code through the same path.
 */
#include "vyrui/Popup/VyrPopupDropdown.h"

#include <algorithm>

#include "engine/services/Log.h"

namespace VyrUI::Popup {

VyrObject VyrPopupDropdown::callbackData() const { return _activeLine ? _activeLine->value() : VyrObject(); }

bool VyrPopupDropdown::Initialize(IPopupListener* listener, Skin skin, const std::optional<std::string>& title,
                                  const std::optional<std::string>& text, const VyrButtonDataList& vyrButtons) {
    bool made = VyrPopupBase::Initialize(listener, skin, title, text, vyrButtons);
    // The base enables answers at its end; this turns them off again until there are lines to pick
    // from.
    SetCanValidate(false);
    return made;
}

void VyrPopupDropdown::Close() {
    if (closing()) return;
    // Lines stop listening first, so no tap can change the selection while the popup closes.
    for (const auto& line : _vyrPopupDropDownValues)
        if (line) line->DestroyElement();
    VyrPopupBase::Close();
}

void VyrPopupDropdown::SetOptions(const std::vector<VyrPopupOption>& options, const Engine::Template& lineTemplate) {
    SetOptions(MakeLines<VyrPopupDropdownValueText>(options, lineTemplate));
}

void VyrPopupDropdown::LogBadLineTemplate(Engine::Element* made) {
    Engine::Log::Error("VyrPopupDropdown : the line template makes no line of the right kind");
    if (made) Engine::DestroyImmediate(*made);
}

void VyrPopupDropdown::SetOptions(const std::vector<VyrPopupDropDownValue*>& lines) {
    // Lines of an earlier call that are not kept go away: left on screen they could still
    // be tapped and hand a value that is no longer offered.
    for (const auto& old : _vyrPopupDropDownValues) {
        VyrPopupDropDownValue* line = old.get();
        // Going from lines A, B to B, C destroys A and keeps B's element for reuse.
        if (!line || std::find(lines.begin(), lines.end(), line) != lines.end()) continue;
        // Otherwise callbackData could still return the value of a line that is being removed.
        if (line == _activeLine.get()) _activeLine.Reset();
        line->DestroyElement();
        Engine::Destroy(line->element());
    }
    _vyrPopupDropDownValues.clear();
    // The line callbacks hold a handle rather than a bare pointer, so a tap that arrives after the
    // popup is gone does nothing.
    Engine::Handle<VyrPopupDropdown> self(this);
    for (VyrPopupDropDownValue* line : lines) {
        // Null lines are dropped and take no index, so lineCount can be smaller than the list
        // passed in.
        if (!line) continue;
        _vyrPopupDropDownValues.emplace_back(line);
        if (Engine::Element* parent = _lineParent.get(); parent && line->element().parent() != parent)
            line->element().SetParent(parent);
        line->SetCallback([self](VyrPopupDropDownValue& tapped) {
            if (VyrPopupDropdown* popup = self.get()) popup->OnClic(tapped);
        });
        // Forced, so that a line fresh from its template gets its unselected colours.
        line->SetSelected(false, true);
    }
    SetCanValidate(true);
}

void VyrPopupDropdown::SetActiveOption(int index) {
    if (index < 0 || index >= lineCount() || !_vyrPopupDropDownValues[static_cast<size_t>(index)]) {
        Engine::Log::Error("Index : " + std::to_string(index) + " not in range");
        return;
    }
    OnClic(*_vyrPopupDropDownValues[static_cast<size_t>(index)]);
}

void VyrPopupDropdown::SetActiveOption(const VyrObject& value) {
    for (const auto& line : _vyrPopupDropDownValues) {
        // The first match wins when two lines hold the same value. Without a match the selection
        // stays as it was.
        if (line && line->value().ReferenceEquals(value)) {
            OnClic(*line);
            return;
        }
    }
    Engine::Log::Error("object : " + value.ToString() + " not in options");
}

VyrPopupDropDownValue* VyrPopupDropdown::GetLine(int index) const {
    return index >= 0 && index < lineCount() ? _vyrPopupDropDownValues[static_cast<size_t>(index)].get() : nullptr;
}

void VyrPopupDropdown::OnClic(VyrPopupDropDownValue& line) {
    // The old line is cleared before the new one is set, so tapping the active line again turns it
    // off and on and leaves it selected.
    if (VyrPopupDropDownValue* active = _activeLine.get()) active->SetSelected(false, false);
    _activeLine = &line;
    line.SetSelected(true, false);
}

}  // namespace VyrUI::Popup
