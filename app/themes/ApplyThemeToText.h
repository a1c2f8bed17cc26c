#pragma once
// Theme elements that letter a label: its colour and font, or its font alone. A label
// drawn on a coloured card, row or button names what is behind it and keeps the
// legibility rule against it.

#include "app/themes/Legibility.h"
#include "app/themes/ThemeElement.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace NoctavisTools {

class ApplyThemeToText : public ThemeElement {
public:
    void SetColor(ThemeData::ThemeDataColor slot);
    void SetFont(ThemeData::ThemeDataPolice police);
    void SetBehind(Backdrops behind);
    void UpdateTheme(const ThemeData& td) override;

    // Editor fields.
    ThemeData::ThemeDataColor _color = ThemeData::ThemeDataColor::primaryOnColorText;
    ThemeData::ThemeDataPolice _police = ThemeData::ThemeDataPolice::MainFont;
    Backdrops _behind;  // none: the slot's colour as it is
    Engine::Handle<Engine::Label> _text;  // none: the label on the same element

protected:
    void FindTarget() override;
};

class ApplyPoliceToText : public ThemeElement {
public:
    void UpdateTheme(const ThemeData& td) override;

    // Editor fields.
    ThemeData::ThemeDataPolice _police = ThemeData::ThemeDataPolice::MainFont;
    Engine::Handle<Engine::Label> _text;  // none: the label on the same element

protected:
    void FindTarget() override;
};

// Gives the label the font of the theme's role; a role without a font keeps the label's.
void ApplyThemeFont(Engine::Label& label, const ThemeData& td, ThemeData::ThemeDataPolice police);

}  // namespace NoctavisTools
