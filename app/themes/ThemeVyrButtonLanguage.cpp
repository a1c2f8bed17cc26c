/*
 * Switches the label between title and main font when the selection changes or is forced,
 * comparing with _selected before the base call can update it.
 */
#include "app/themes/ThemeVyrButtonLanguage.h"

namespace NoctavisTools {

void ThemeVyrButtonLanguage::SetSelected(bool value, bool forceUpdate) {
    if ((forceUpdate || value != _selected) && _themeTotext)
        _themeTotext->SetFont(value ? ThemeData::ThemeDataPolice::Title : ThemeData::ThemeDataPolice::MainFont);
    VyrButtonLanguage::SetSelected(value, forceUpdate);
}

}  // namespace NoctavisTools
