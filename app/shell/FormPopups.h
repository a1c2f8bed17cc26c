#pragma once
// What the app's forms share in their popups: answers with localised captions, and the
// error list (one line "- " + wording per error, one OK answering Enter and Escape).

#include <vector>

#include "engine/services/LocalizedText.h"
#include "vyrui/Popup/VyrButtonData.h"

namespace Engine {
class Object;
}

namespace NoctavisTools {

VyrUI::Popup::VyrButtonDataPtr Answer(VyrUI::Popup::VyrButtonData::ButtonType type, const Engine::LocalizedText& caption,
                                      VyrUI::Popup::VyrButtonData::Callback callback, bool isEnterButton,
                                      bool isEscapeButton);
// An error popup titled `title`, tied to `owner`; nothing without a popup manager.
void ShowErrorList(const Engine::Object& owner, const Engine::LocalizedText& title,
                   const std::vector<Engine::LocalizedText>& errors);

}  // namespace NoctavisTools
