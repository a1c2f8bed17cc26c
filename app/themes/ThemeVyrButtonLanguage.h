#pragma once
// A language button whose label follows the theme and takes the title font while selected.

#include "app/themes/ApplyThemeToText.h"
#include "engine/core/Handle.h"
#include "vyrui/UIElements/VyrButtonLanguage.h"

namespace NoctavisTools {

class ThemeVyrButtonLanguage : public VyrUI::UIElements::VyrButtonLanguage {
public:
    void SetSelected(bool value, bool forceUpdate) override;

    Engine::Handle<ApplyThemeToText> _themeTotext;  // editor field
};

}  // namespace NoctavisTools
