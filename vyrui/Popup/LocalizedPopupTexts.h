#pragma once
// The title and main text of a localised popup: binders on both labels that follow the
// localised-title rule. A main text waiting for its localised wording is not hidden.

#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::Popup::Localized {

template <class Base>
class WithLocalizedPopupTexts : public Base {
public:
    // Editor fields.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;
    Engine::Handle<Engine::LocalizeStringEvent> _localizeMain;

    using Base::Initialize;
    // Empty texts keep the template's.
    bool Initialize(VyrPopup::IPopupListener* listener, VyrPopupBase::Skin skin, const Engine::LocalizedText& title,
                    const Engine::LocalizedText& text, const VyrButtonDataList& vyrButtons) {
        if (!title.IsEmpty()) SetLocalizedTitle(title);
        if (!text.IsEmpty()) SetLocalizedMain(text);
        return this->Initialize(listener, skin, std::nullopt, std::nullopt, vyrButtons);
    }
    void SetTitle(const std::string& text) override {
        UIElements::SetPlainTitle(_localizeTitle.get(), this->_titleText.get(), text);
    }
    void SetMain(const std::string& text) override {
        UIElements::SetPlainTitle(_localizeMain.get(), this->_mainText.get(), text);
    }
    void SetLocalizedTitle(const Engine::LocalizedText& text) { UIElements::SetLocalizedTitle(_localizeTitle.get(), text); }
    void SetLocalizedMain(const Engine::LocalizedText& text) { UIElements::SetLocalizedTitle(_localizeMain.get(), text); }
    void UpdateMainTextActiveState() override {
        Engine::LocalizeStringEvent* binder = _localizeMain.get();
        if (!binder || binder->stringReference().IsEmpty()) Base::UpdateMainTextActiveState();
    }
};

}  // namespace VyrUI::Popup::Localized
