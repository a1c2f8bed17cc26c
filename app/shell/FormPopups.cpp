/*
 * Builds the pieces that form popups share: a button with a localised caption, and an error popup
 * that uses one such button. ShowErrorList turns the title and the errors into plain strings when
 * it is called, while the button receives its caption as a LocalizedText.
 */
#include "app/shell/FormPopups.h"

#include <memory>
#include <string>
#include <utility>

#include "app/shell/ApplicationManager.h"
#include "engine/services/Localization.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

using VyrUI::Popup::VyrButtonData;

VyrUI::Popup::VyrButtonDataPtr Answer(VyrButtonData::ButtonType type, const Engine::LocalizedText& caption,
                                      VyrButtonData::Callback callback, bool isEnterButton, bool isEscapeButton) {
    return std::make_shared<VyrUI::Popup::Localized::LocalizedVyrButtonData>(type, caption, std::move(callback),
                                                                             isEnterButton, isEscapeButton);
}

void ShowErrorList(const Engine::Object& owner, const Engine::LocalizedText& title,
                   const std::vector<Engine::LocalizedText>& errors) {
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    if (!popups) return;
    Engine::Localization& localization = Engine::LocalizeStringEvent::localization();
    std::string body;
    for (const Engine::LocalizedText& error : errors) {
        // The break goes in front of each line but the first, so two errors give "- A", a break
        // and "- B", with no empty line at the end.
        if (!body.empty()) body += "\n";
        body += "- " + localization.GetString(error);
    }
    const auto& txt = ApplicationManager::txt();
    // ShowInfoPopup can return null, so the owner is set only on a popup that was really made.
    if (auto* popup = popups->ShowInfoPopup(VyrUI::Popup::VyrPopupBase::Skin::Error, localization.GetString(title), body,
                                            {Answer(VyrButtonData::ButtonType::Confirm, txt.okay(), nullptr, true, true)}))
        popup->SetOwner(owner);
}

}  // namespace NoctavisTools
