#pragma once
// A button showing the selected option; a click opens the list of options below it (or
// above it when the screen ends), over the whole screen: a click on an option selects
// it and closes the list, a click beside the list or Escape closes it. With the keyboard
// focus, Space or Return opens the list with the focus on the selected option (Tab goes
// round the options, Space or Return picks one), and the up and down arrows pick the
// option above or below without opening it.

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/draw/TextStyle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Element;
class Label;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public IUpdateSelectedHandler {
public:
    struct OptionData {
        std::string text;  // rich text
    };

    // The looks of the opened list.
    struct ListStyle {
        Color background{0.09f, 0.07f, 0.08f, 1.f};
        Color border{0.45f, 0.1f, 0.13f, 1.f};
        Color itemHighlighted{0.36f, 0.07f, 0.1f, 1.f};
        Color itemSelected{0.88f, 0.25f, 0.31f, 1.f};  // the mark beside the selected option
        TextStyle textStyle;  // its colour is the items' text colour
        float itemHeight = 40.f;
        float maxHeight = 320.f;  // a longer list scrolls
        float cornerRadius = 6.f;
    };

    const std::vector<OptionData>& options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // The selected index; -1 while there are no options.
    int value() const { return _value; }
    // Clamped to the options; onValueChanged only when the index changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Writes the selected option's text into the caption.
    void RefreshShownValue();

    Label* captionText() const { return _captionText.get(); }
    void SetCaptionText(Label* label);
    const ListStyle& listStyle() const { return _listStyle; }
    void SetListStyle(const ListStyle& style) { _listStyle = style; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }

    UIEvent<int> onValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
    bool OnUpdateSelected(const InputEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int index, bool notify);

    std::vector<OptionData> _options;
    int _value = -1;
    Handle<Label> _captionText;
    ListStyle _listStyle;
    Handle<Element> _list;  // the blocker and the list, while open
};

}  // namespace Engine
