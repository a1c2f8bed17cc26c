#pragma once
// What the themed validating fields share: the title's theme element takes one slot while
// the field is valid and another while not, and a template that letters the title so.

#include <string>
#include <utility>

#include "app/themes/ApplyThemeToText.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools {

template <class Field>
class ThemedValidField : public Field {
public:
    // Editor fields.
    Engine::Handle<ApplyThemeToText> _titleTheme;
    ThemeData::ThemeDataColor _defaultColorTheme = ThemeData::ThemeDataColor::primaryOnColorText;
    ThemeData::ThemeDataColor _errorColorTheme = ThemeData::ThemeDataColor::errors;

protected:
    void SetValidText(bool valid) override {
        Field::SetValidText(valid);
        if (_titleTheme) _titleTheme->SetColor(valid ? _defaultColorTheme : _errorColorTheme);
    }
};

// The widget library's field with a T on its root and the theme on its title, whose slot
// while valid is `titleSlot`.
template <class T>
Engine::Element& BuildThemedValidField(Engine::Element& parent, std::string name, ThemeData::ThemeDataColor titleSlot) {
    return VyrUI::UIElements::BuildInputField(
        parent, std::move(name), [titleSlot](Engine::Element& root) -> VyrUI::UIElements::VyrInputField& {
            auto& field = root.AddComponent<T>();
            field._defaultColorTheme = titleSlot;
            if (Engine::Element* title = root.Find("Title")) {
                auto& theme = title->AddComponent<ApplyThemeToText>();
                theme._color = titleSlot;
                field._titleTheme = &theme;
            }
            return field;
        });
}

}  // namespace NoctavisTools
