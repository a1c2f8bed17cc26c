#pragma once
// A dropdown popup whose title, main text and lines may be localised texts.

#include <vector>

#include "vyrui/Popup/LocalizedPopupTexts.h"
#include "vyrui/Popup/VyrPopupDropdown.h"

namespace VyrUI::Popup::Localized {

class LocalizedVyrPopupDropdown : public WithLocalizedPopupTexts<VyrPopupDropdown> {
public:
    using VyrPopupDropdown::SetOptions;
    // One line per option from `lineTemplate` (whose root carries a
    // LocalizedVyrPopupDropdownValueText); an empty text leaves the template's.
    void SetOptions(const std::vector<LocalizedVyrPopupOption>& options, const Engine::Template& lineTemplate);
};

}  // namespace VyrUI::Popup::Localized
