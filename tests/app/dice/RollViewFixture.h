/*
 * Drives the roll screen through taps at screen positions and reads back what it shows. A test may
 * first store characters, then calls StartView, which fills viewRoot, scene and roller; the
 * helpers that touch the scene need those pointers set. ScriptDice comes before the tap that
 * rolls, because the dice take their values during the roll. Lookups go through Must, so a missing
 * widget ends the test with an exception instead of a null dereference.
 */
#pragma once
// The roll view under a test root on the headless backend, with the app's root service
// object over a fresh data folder and scripted dice values.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/CharacterData.h"
#include "app/dice/RollViewTemplates.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "app/shell/ApplicationManager.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/Storage.h"
#include "engine/ui/UISystem.h"
#include "tests/app/PopupQueries.h"
#include "tests/app/dice/ScriptedDice.h"
#include "tests/engine/services/TempFolder.h"
#include "vyrui/Popup/PopupTemplates.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"
#include "vyrui/Popup/VyrPopupDropdown.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace NoctavisTools {

// The object, or a test failure (as an exception) when it is missing.
template <class T>
T& Must(T* object) {
    if (!object) throw std::logic_error("missing object in the roll view");
    return *object;
}
// Takes the object out of the handle first, so a handle that holds nothing throws just as a null
// pointer does.
template <class T>
T& Must(const Engine::Handle<T>& handle) {
    return Must(handle.get());
}

class RollViewFixture : public ::testing::Test {
protected:
    RollViewFixture() {
        // The path must be set before InitializeData, so that the services start on the temporary
        // folder.
        Engine::Storage::SetPersistentDataPath(_folder.path());
        _app.InitializeData();
    }

    // Characters to store before the view starts.
    std::shared_ptr<CharacterData> AddCharacter(const std::string& name) {
        auto character = std::make_shared<CharacterData>();
        character->name = name;
        character->kClan = "TOREADOR";
        character->characterColor = ColorData::GetAppDefault();
        character->characterDiceColor = DiceData::GetDefaultCustom();
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(store().AddKindredData(character, false));
        return character;
    }

    // With the default type the roller shows and reports inside the roll call, so a test can read
    // results right after TapRoll. Pass Animation to observe the locked state during a reveal; the
    // test must then run frames until it ends.
    void StartView(DiceRoller::RollerType rollerType = DiceRoller::RollerType::Imediate) {
        Engine::Element& screen = world.CreateRoot("Screen");
        screen.Stretch();
        viewRoot = &BuildSimple2DDiceScene(screen);
        scene = &Must(viewRoot->GetComponent<Simple2DDiceScene>());
        roller = &Must(viewRoot->GetComponent<Simple2DDiceRoller>());
        // Set before SceneStart, so the scene starts with the chosen type already in place.
        roller->SetRollerType(rollerType);
        scene->SceneStart();
        backend.RunFrame();
    }

    GameDataManager& store() { return *_app.gameDataManager; }
    SliderOptionPanel& panel() { return Must(dynamic_cast<SliderOptionPanel*>(scene->_optionPanel.get())); }
    // Throws when the active tab is of another kind, such as a character tab, so SetPool works
    // only while the slider tab is shown.
    SliderOptionView& sliderView() { return Must(dynamic_cast<SliderOptionView*>(panel().activeView())); }

    // The next values the dice draw, in order (0 to 9, face minus one).
    void ScriptDice(std::vector<int> values) { _dice.Script(std::move(values)); }

    Engine::Vector2 Centre(const Engine::Element& element) const {
        const Engine::Rect r = element.screenRect();
        return {r.x + r.width / 2.f, r.y + r.height / 2.f};
    }
    void Tap(const Engine::Element& element) { backend.Tap(Centre(element)); }
    void Tap(const Engine::Component& component) { Tap(component.element()); }

    // A tap on a slider's track at the point of that value.
    void TapSliderAt(VyrUI::UIElements::VyrSlider& titled, float value) {
        Engine::Slider& slider = Must(titled._slider);
        // The handle's parent serves as the track: its width is what the value range is spread
        // over.
        const Engine::Element& track = Must(Must(slider.handleRect()).parent());
        const Engine::Rect r = track.screenRect();
        // Linear position along the track: on a range of 0 to 20, the value 5 gives t = 0.25, a
        // quarter of the width from the left. The range must not be empty, and a value outside it
        // puts the tap off the track.
        const float t = (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
        backend.Tap({r.x + r.width * t, r.y + r.height / 2.f});
    }

    // Dice counts through the slider view, by taps.
    void SetPool(int dice, int hunger) {
        TapSliderAt(Must(sliderView()._diceSlider), static_cast<float>(dice));
        TapSliderAt(Must(sliderView()._hungerSlider), static_cast<float>(hunger));
        backend.RunFrame();
    }

    // Runs no extra frame, so an animated roll is still under way when this returns.
    void TapRoll() { Tap(Must(scene->_rollDices)); }

    // In pool order with the hunger dice left out, so index 0 is the first die after the hunger
    // group: in H10 H5 N1 N10 N8 it is the N1.
    std::vector<Simple2DV5NormalDice*> NormalDice() const { return Testing::NormalDiceOf(*scene); }

    std::vector<Simple2DV5Dice::V5DiceType> Kinds() const {
        std::vector<Simple2DV5Dice::V5DiceType> kinds;
        for (Simple2DV5Dice* d : scene->sceneDices()) kinds.push_back(d->v5DiceType());
        return kinds;
    }

    // The result follows the order of the list below, whatever the layout of the buttons, so
    // expected lists must be written in that order. It reads each button's own active flag and not
    // those of its parents.
    std::vector<V5WillPowerStrategy> VisibleStrategies() const {
        std::vector<V5WillPowerStrategy> shown;
        for (auto s : {V5WillPowerStrategy::MaximiseSucess, V5WillPowerStrategy::SeekCritical,
                       V5WillPowerStrategy::AvoidMessy})
            if (Must(scene->strategyButton(s)).element().activeSelf()) shown.push_back(s);
        return shown;
    }

    std::string Reading() const { return Must(scene->_resultText).text(); }

    // --- popups: the app's localised manager on a root above the view ---
    void AddPopupManager() {
        Engine::Element& root = world.CreateRoot("Popups");
        root.Stretch();
        VyrUI::Popup::BuildLocalizedVyrPopupManager(root);
        backend.RunFrame();
    }
    static int OpenPopups() { return PopupQueries::OpenPopups(); }
    static VyrUI::Popup::VyrPopupBase* TopPopup() { return PopupQueries::TopPopup(); }
    static std::string TopTitle() {
        auto* popup = TopPopup();
        return popup && popup->_titleText ? popup->_titleText->text() : "<no popup>";
    }
    static std::vector<std::string> TopLines() { return PopupQueries::TopLines(); }
    // Does nothing when the top popup is not a dropdown or has no such line, so the test has to
    // check the outcome. Unlike TapAnswer, it leaves running a frame to the caller.
    void TapLine(int index) {
        auto* popup = dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(TopPopup());
        if (auto* line = popup ? popup->GetLine(index) : nullptr) Tap(line->element());
    }
    void TapAnswer(int index) {
        auto* popup = TopPopup();
        if (Engine::Button* button = popup ? popup->GetButton(index) : nullptr) Tap(button->element());
        backend.RunFrame();
    }

private:
    TempFolder _folder;  // made before the store and removed after it
    // Members are destroyed in reverse order, so the world and its view go first, while the
    // services and the scripted dice still exist.
    ApplicationManager _app;
    Testing::ScriptedDice _dice;

protected:
    Engine::LogCapture log;
    Engine::World world;
    // The backend and the UI system hold on to the world, so they are declared after it and go
    // before it.
    Engine::HeadlessBackend backend{world};
    Engine::UISystem ui{world};
    // These three do not own what they point to. They are null until StartView and dangle once a
    // test destroys the view root.
    Engine::Element* viewRoot = nullptr;
    Simple2DDiceScene* scene = nullptr;
    Simple2DDiceRoller* roller = nullptr;
};

}  // namespace NoctavisTools
