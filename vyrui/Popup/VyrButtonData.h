#pragma once
// One answer of a popup, made by the caller: which button template it uses, its caption,
// the callback that receives the popup's callback data, and whether keypad Enter or
// Escape press it. Popups keep the answers they were given alive while they show them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalizedText.h"
#include "vyrui/VyrObject.h"

namespace VyrUI::Popup {

class VyrButtonData {
public:
    enum class ButtonType { Confirm = 0, Info = 1, Cancel = 2 };
    using Callback = std::function<void(const VyrObject& callbackData)>;

    // A missing `text` leaves the button template's caption.
    VyrButtonData(ButtonType type, const std::optional<std::string>& text, Callback callback, bool isEnterButton,
                  bool isEscapeButton);
    virtual ~VyrButtonData() = default;

    ButtonType buttonType;
    Callback buttonCallback;
    bool isEnterButton = false;
    bool isEscapeButton = false;

    const std::optional<std::string>& text() const { return _text; }
    virtual void SetText(const std::string& text);

protected:
    VyrButtonData(ButtonType type, Callback callback, bool isEnterButton, bool isEscapeButton);

    std::optional<std::string> _text;
};

// "Confirm", "Info" or "Cancel".
const char* ToString(VyrButtonData::ButtonType type);

using VyrButtonDataPtr = std::shared_ptr<VyrButtonData>;
using VyrButtonDataList = std::vector<VyrButtonDataPtr>;

}  // namespace VyrUI::Popup

namespace VyrUI::Popup::Localized {

// An answer whose caption may be a localised text; at most one of the two captions is set.
class LocalizedVyrButtonData : public VyrButtonData {
public:
    // An empty `text` leaves the button template's caption.
    LocalizedVyrButtonData(ButtonType type, const Engine::LocalizedText& text, Callback callback, bool isEnterButton,
                           bool isEscapeButton);

    // Empty when the caption is a plain text or the template's.
    Engine::LocalizedText localizedText;

    void SetLocalizedTitle(const Engine::LocalizedText& text);
    void SetText(const std::string& title) override;
};

}  // namespace VyrUI::Popup::Localized
