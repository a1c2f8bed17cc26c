#pragma once
// The settings screen: what applies to every character. The shared favourite rolls, the
// default character colour, the default dice colours, the theme and, once the user has
// answered the roll screen's question about it, the dice slider of character tabs. Every
// part works on copies; one save checks them all, lists every problem in one popup, or
// stores them and writes the settings file once. A write that fails is reported by what
// it did not save, and the active theme is always one whose file exists.

#include <memory>
#include <utility>
#include <vector>

#include "app/data/ColorData.h"
#include "app/data/FavRollData.h"
#include "app/shell/BaseView.h"
#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"

namespace Engine {
class Element;
}
namespace VyrUI::UIElements {
class LocalizedSimpleButtonView;
class LocalizedVyrToggle;
}  // namespace VyrUI::UIElements

namespace NoctavisTools {

class CustomiseDiceForm;
class FormContainer;
class ManageFavRollView;
class SelectColor;
class SelectTheme;

class ApplicationDataScene : public BaseView {
public:
    using Validation = std::pair<bool, std::vector<Engine::LocalizedText>>;

    NoctavisView noctavisView() const override { return NoctavisView::ApplicationData; }
    void SceneStart() override;

    // Editor fields.
    Engine::Handle<VyrUI::UIElements::LocalizedSimpleButtonView> _validateButton;
    Engine::Handle<Engine::Element> _parentTransform;
    Engine::Handle<ManageFavRollView> _manageFavRollView;
    Engine::Handle<SelectColor> _characterColor;
    Engine::Handle<FormContainer> _formContainer;
    Engine::Handle<CustomiseDiceForm> _customiseDiceForm;
    Engine::Handle<SelectTheme> _applicationTheme;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrToggle> _characterTabUseDiceSliderToggle;

    // Shown, with the stored answer, only once the dice-slider question has one.
    void SetupCharacterTabUseDiceSliderToggle();
    // Every part valid, else the error text of each invalid part, in the screen's order.
    Validation ValidData();
    // The save button.
    void OnApplicationDataValidate();
    bool showDiceSliderToggle() const { return _showDiceSliderToggle; }

private:
    bool _showDiceSliderToggle = false;
    // The copy of the shared favourite rolls the editor shows.
    FavRollDictionary _favRollDatas;
};

}  // namespace NoctavisTools
