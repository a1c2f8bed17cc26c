#pragma once
// What the app's tests read of the popups on screen: how many are open, the top one and
// the texts of its lines.

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"
#include "vyrui/Popup/VyrPopupDropdown.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace NoctavisTools::PopupQueries {

inline int OpenPopups() { return VyrUI::Popup::VyrPopupManager::currentlyShownPopupNumber(); }

inline VyrUI::Popup::VyrPopupBase* TopPopup() {
    auto* manager = VyrUI::Popup::VyrPopupManager::Instance();
    if (!manager || manager->GetCurrentPopups().empty()) return nullptr;
    return dynamic_cast<VyrUI::Popup::VyrPopupBase*>(manager->GetCurrentPopups().back());
}

// The texts of the top dropdown popup's lines.
inline std::vector<std::string> TopLines() {
    std::vector<std::string> texts;
    auto* popup = dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(TopPopup());
    for (int i = 0; popup && i < 100; ++i) {
        auto* line = dynamic_cast<VyrUI::Popup::VyrPopupDropdownValueText*>(popup->GetLine(i));
        if (!line) break;
        texts.push_back(line->_text ? line->_text->text() : "");
    }
    return texts;
}

}  // namespace NoctavisTools::PopupQueries
