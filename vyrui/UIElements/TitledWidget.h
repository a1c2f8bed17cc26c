#pragma once
// The title that sliders and toggles may carry: a label, and in the localised form a
// binder on it that follows the localised-title rule.

#include <string>

#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::UIElements {

template <class Base>
class WithTitle : public Base {
public:
    // Editor field.
    Engine::Handle<Engine::Label> _title;

    // The label's text ("" without a label).
    std::string title() const { return _title ? _title->text() : std::string(); }
    virtual void SetTitle(const std::string& text) {
        if (Engine::Label* label = _title.get()) label->SetText(text);
    }
};

template <class Base>
class WithLocalizedTitle : public Base {
public:
    // Editor field: the binder on the title.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;

    // A plain title: the binder is switched off, so language changes leave it.
    void SetTitle(const std::string& text) override { SetPlainTitle(_localizeTitle.get(), this->_title.get(), text); }
    // A localised title that follows the language from now on.
    void SetLocalizedTitle(const Engine::LocalizedText& localizedText) {
        UIElements::SetLocalizedTitle(_localizeTitle.get(), localizedText);
    }
};

}  // namespace VyrUI::UIElements
