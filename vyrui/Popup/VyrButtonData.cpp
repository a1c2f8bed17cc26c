/*
 * Holds what the caller decides about one answer: look, caption, callback and key flags. The
 * localised variant has two captions, and each of its setters empties the other one.
 */
#include "vyrui/Popup/VyrButtonData.h"

namespace VyrUI::Popup {

VyrButtonData::VyrButtonData(ButtonType type, const std::optional<std::string>& text, Callback callback,
                             bool enterButton, bool escapeButton)
    : VyrButtonData(type, std::move(callback), enterButton, escapeButton) {
    // During construction this runs VyrButtonData::SetText, not an override, because the derived
    // part does not exist yet.
    if (text) SetText(*text);
}

VyrButtonData::VyrButtonData(ButtonType type, Callback callback, bool enterButton, bool escapeButton)
    : buttonType(type), buttonCallback(std::move(callback)), isEnterButton(enterButton),
      isEscapeButton(escapeButton) {}

void VyrButtonData::SetText(const std::string& text) { _text = text; }

const char* ToString(VyrButtonData::ButtonType type) {
    switch (type) {
        case VyrButtonData::ButtonType::Confirm: return "Confirm";
        case VyrButtonData::ButtonType::Info: return "Info";
        case VyrButtonData::ButtonType::Cancel: return "Cancel";
    }
    // Reached only by a value outside the enum, such as 3 cast to ButtonType.
    return "Unknown";
}

}  // namespace VyrUI::Popup

namespace VyrUI::Popup::Localized {

LocalizedVyrButtonData::LocalizedVyrButtonData(ButtonType type, const Engine::LocalizedText& text, Callback callback,
                                               bool enterButton, bool escapeButton)
    : VyrButtonData(type, std::move(callback), enterButton, escapeButton) {
    if (!text.IsEmpty()) SetLocalizedTitle(text);
}

void LocalizedVyrButtonData::SetLocalizedTitle(const Engine::LocalizedText& text) {
    // A plain text left here would be shown by VyrButton::Initialize in place of the localised
    // one.
    _text.reset();
    localizedText = text;
}

void LocalizedVyrButtonData::SetText(const std::string& title) {
    // Emptied so that LocalizedVyrButton::Initialize does not bind the old localised caption.
    localizedText = {};
    _text = title;
}

}  // namespace VyrUI::Popup::Localized
