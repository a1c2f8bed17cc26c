#pragma once
// A popup dropdown field whose options, title, caption and popup answers may be localised
// texts that follow the interface language. With localised options the value-changed
// event carries LocalizedVyrDropdownPair objects; with plain ones VyrDropdownPair objects.

#include <string>
#include <vector>

#include "vyrui/UIElements/VyrDropDownPopup.h"

namespace Engine {
class LocalizeStringEvent;
}

namespace VyrUI::UIElements {

class LocalizedVyrDropDownPopup : public VyrDropDownPopup {
public:
    // Editor fields: the binders on the title and on the caption.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;
    Engine::Handle<Engine::LocalizeStringEvent> _localizeButtonText;

    VyrObject dropdownValue() const override;
    std::vector<VyrObject> dropdownValues() const override;
    void SetDropdownValues(const std::vector<VyrDropdownPair>& values) override;
    void SetDropdownValues(const std::vector<LocalizedVyrDropdownPair>& values);
    void SetDropdownActiveValue(const VyrObject& value) override;
    bool ExistDropdownValue(const VyrObject& value) const override;

    void SetTitle(const std::string& text) override;
    void SetLocalizedTitle(const Engine::LocalizedText& localizedText);
    void SetLocalizedButtonText(const Engine::LocalizedText& localizedText);

    // Each form stores its caption and clears the other; a localised caption wins when set.
    void SetPopupConfirmAction(const std::string& text) override;
    void SetLocalizedPopupConfirmAction(const Engine::LocalizedText& localizedText);
    void SetPopupCancelAction(const std::string& text) override;
    void SetLocalizedPopupCancelAction(const Engine::LocalizedText& localizedText);

protected:
    using VyrDropDownPopup::OnValueChanged;
    void OnValueChanged(int index) override;
    void SetButtonText(int index) override;
    void OnButtonClick() override;

    bool _useLocalizedValue = false;
    // Empty means none.
    Engine::LocalizedText _localizedPopupConfirm;
    Engine::LocalizedText _localizedPopupCancel;
    std::vector<LocalizedVyrDropdownPair> _localizedValues;
};

}  // namespace VyrUI::UIElements
