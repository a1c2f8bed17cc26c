#pragma once
// An information popup whose title and main text may be localised texts.

#include "vyrui/Popup/LocalizedPopupTexts.h"

namespace VyrUI::Popup::Localized {

class LocalizedVyrPopupText : public WithLocalizedPopupTexts<VyrPopupText> {};

}  // namespace VyrUI::Popup::Localized
