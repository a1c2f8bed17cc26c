#pragma once
// A popup with a list of lines of which the user selects one before answering; the
// answer's callback receives the selected line's value (null when none is selected).

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"

namespace VyrUI::Popup {

// A line's text and value (the pair type of the dropdown fields).
using VyrPopupOption = std::pair<std::string, VyrObject>;
using LocalizedVyrPopupOption = std::pair<Engine::LocalizedText, VyrObject>;

class VyrPopupDropdown : public VyrPopupBase {
public:
    // Editor field: where the lines go, in order.
    Engine::Handle<Engine::Element> _lineParent;

    // The selected line's value, or null.
    VyrObject callbackData() const override;
    // Answers are refused until the options are set.
    bool Initialize(IPopupListener* listener, Skin skin, const std::optional<std::string>& title,
                    const std::optional<std::string>& text, const VyrButtonDataList& vyrButtons) override;
    void Close() override;

    // One line per option from `lineTemplate` (whose root carries a VyrPopupDropdownValueText).
    void SetOptions(const std::vector<VyrPopupOption>& options, const Engine::Template& lineTemplate);
    // Ready lines, moved under _lineParent; all unselected, then answers are accepted.
    // Lines of an earlier call that are not among them are removed.
    void SetOptions(const std::vector<VyrPopupDropDownValue*>& lines);
    // Selects line `index` (logged when out of range).
    void SetActiveOption(int index);
    // Selects the first line holding the very same object (logged when none does).
    void SetActiveOption(const VyrObject& value);

    VyrPopupDropDownValue* activeLine() const { return _activeLine.get(); }
    int lineCount() const { return static_cast<int>(_vyrPopupDropDownValues.size()); }
    VyrPopupDropDownValue* GetLine(int index) const;

protected:
    // A line per option from `lineTemplate`, initialised with its text and value; a
    // template that makes no Line is logged and its element removed.
    template <class Line, class Text>
    std::vector<VyrPopupDropDownValue*> MakeLines(const std::vector<std::pair<Text, VyrObject>>& options,
                                                  const Engine::Template& lineTemplate) {
        std::vector<VyrPopupDropDownValue*> lines;
        Engine::Element* parent = _lineParent ? _lineParent.get() : &element();
        for (const auto& [text, value] : options) {
            Engine::Element* made = lineTemplate ? &lineTemplate(*parent) : nullptr;
            Line* line = made ? made->GetComponent<Line>() : nullptr;
            if (!line) {
                LogBadLineTemplate(made);
                continue;
            }
            line->InitializeValue(text, value);
            lines.push_back(line);
        }
        return lines;
    }
    static void LogBadLineTemplate(Engine::Element* made);

    // Moves the selection to `line`.
    void OnClic(VyrPopupDropDownValue& line);

    std::vector<Engine::Handle<VyrPopupDropDownValue>> _vyrPopupDropDownValues;
    Engine::Handle<VyrPopupDropDownValue> _activeLine;
};

}  // namespace VyrUI::Popup
