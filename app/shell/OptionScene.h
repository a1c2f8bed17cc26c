#pragma once
// The language screen: one button per offered language, the current one selected; a tap
// switches the interface to that language and remembers it for the next start. Under
// them, the reduced-motion switch, kept in the preferences as well (shown on and locked
// when the environment asks for reduced motion).

#include <string>
#include <vector>

#include "app/shell/BaseView.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/VyrButtonLanguage.h"
#include "vyrui/UIElements/VyrToggle.h"

namespace NoctavisTools {

class OptionScene : public BaseView {
public:
    NoctavisView noctavisView() const override { return NoctavisView::Option; }
    void SceneStart() override;

    const std::vector<Engine::Handle<VyrUI::UIElements::VyrButtonLanguage>>& buttons() const { return _buttons; }
    VyrUI::UIElements::LocalizedVyrToggle* motionToggle() const { return _motionToggle.get(); }

    // Editor fields.
    Engine::Handle<Engine::Element> _parentTransform;
    Engine::Template _titlePrefab;   // a label with a localisation binder
    Engine::Template _buttonPrefab;  // an element with a VyrButtonLanguage
    Engine::Template _motionTogglePrefab;  // an element with a LocalizedVyrToggle

private:
    void OnLanguageButton(VyrUI::UIElements::VyrButtonLanguage& tapped);

    void AddLanguageButtons();
    void AddMotionToggle();

    std::vector<Engine::Handle<VyrUI::UIElements::VyrButtonLanguage>> _buttons;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrToggle> _motionToggle;
};

// The about screen: the product name over the about text and the dice roller's keys.
class AboutScene : public BaseView {
public:
    NoctavisView noctavisView() const override { return NoctavisView::About; }
    void SceneStart() override;
    // The about text and the keys, in the current language.
    static std::string Text();

    // Editor fields: the text and the version line follow the language.
    Engine::Handle<Engine::Label> _title;
    Engine::Handle<Engine::Label> _text;
    Engine::Handle<Engine::Label> _version;

private:
    void ShowTexts();

    Engine::Localization::Subscription _languageSubscription;
};

}  // namespace NoctavisTools
