/*
 * Turns localised options into lines made from a template and passes them to the inherited
 * one-argument SetOptions.
 */
#include "vyrui/Popup/LocalizedVyrPopupDropdown.h"

namespace VyrUI::Popup::Localized {

void LocalizedVyrPopupDropdown::SetOptions(const std::vector<LocalizedVyrPopupOption>& options,
                                           const Engine::Template& lineTemplate) {
    SetOptions(MakeLines<LocalizedVyrPopupDropdownValueText>(options, lineTemplate));
}

}  // namespace VyrUI::Popup::Localized
