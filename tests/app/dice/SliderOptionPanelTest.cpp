#include "tests/app/dice/RollViewFixture.h"

#include "app/dice/CharacterOptionView.h"

using namespace NoctavisTools;

namespace {
class SliderOptionPanelTest : public RollViewFixture {
protected:
    TabView& TabAt(size_t index) { return Must(panel().tabViews().at(index).get()); }
    CharacterOptionView* CharacterView() { return dynamic_cast<CharacterOptionView*>(panel().activeView()); }
    Engine::Button& DeleteOf(TabView& tab) { return Must(Must(dynamic_cast<LocalizedDeletableTabView*>(&tab))._deleteButton); }
    void TapPlus() { Tap(Must(panel().addTab())); }
    std::string ShownCharacter() {
        CharacterOptionView* view = CharacterView();
        return view && view->character() ? view->character()->name.value_or("") : "";
    }
};
}  // namespace

TEST_F(SliderOptionPanelTest, PlusOpensEachStoredCharacterOnceThenWarns) {
    AddCharacter("Anna");
    AddCharacter("Bors");
    StartView();
    ASSERT_EQ(panel().tabViews().size(), 1u);
    EXPECT_EQ(TabAt(0).title(), "Free roll");

    TapPlus();
    ASSERT_EQ(panel().tabViews().size(), 2u);
    EXPECT_EQ(TabAt(1).title(), "Anna");
    EXPECT_TRUE(TabAt(1).activeTab());
    EXPECT_FALSE(TabAt(0).activeTab());
    EXPECT_EQ(ShownCharacter(), "Anna");
    EXPECT_TRUE(scene->sceneDices().empty());  // a fresh character tab rolls 0 dice

    TapPlus();
    ASSERT_EQ(panel().tabViews().size(), 3u);
    EXPECT_EQ(TabAt(2).title(), "Bors");
    // The plus button stays last in the row.
    EXPECT_EQ(Must(panel().addTab()).element().GetSiblingIndex(), 3);

    TapPlus();  // every character is open
    EXPECT_EQ(panel().tabViews().size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No stored character left"));
}

TEST_F(SliderOptionPanelTest, ManyTabsShrinkSoThatPlusStaysOnScreen) {
    for (const char* name : {"Anna", "Bors", "Cleo", "Dara", "Emil"}) AddCharacter(name);
    StartView();
    for (int i = 0; i < 5; ++i) TapPlus();
    backend.RunFrame();
    ASSERT_EQ(panel().tabViews().size(), 6u);
    const Engine::Rect plus = Must(panel().addTab()).element().screenRect();
    EXPECT_LE(plus.xMax(), 540.f);
    EXPECT_NEAR(plus.width, 44.f, 0.01f);
    // Every tab keeps a delete button that still answers a tap.
    Tap(DeleteOf(TabAt(5)));
    backend.RunFrame();
    EXPECT_EQ(panel().tabViews().size(), 5u);
}

TEST_F(SliderOptionPanelTest, WithoutCharactersPlusAddsNothing) {
    StartView();
    TapPlus();
    EXPECT_EQ(panel().tabViews().size(), 1u);
    EXPECT_EQ(scene->sceneDices().size(), 5u);
}

TEST_F(SliderOptionPanelTest, TabClicksSwitchViewsAndReportOnlyOnChange) {
    AddCharacter("Anna");
    StartView();
    TapPlus();
    Tap(TabAt(0));
    EXPECT_EQ(scene->sceneDices().size(), 5u);  // the slider view's pool again
    EXPECT_TRUE(Must(dynamic_cast<SliderOptionView*>(panel().activeView())).element().activeSelf());

    ScriptDice({9, 9, 9, 9, 9});
    TapRoll();
    Tap(TabAt(0));  // the active tab: nothing reported, the result stays
    EXPECT_TRUE(scene->showingAResult());
    Tap(TabAt(1));  // another tab: its pool, the result cleared
    EXPECT_FALSE(scene->showingAResult());
    EXPECT_TRUE(scene->sceneDices().empty());
}

TEST_F(SliderOptionPanelTest, ClosingTabsKeepsTheRightViewActive) {
    AddCharacter("Anna");
    AddCharacter("Bors");
    StartView();
    TapPlus();
    TapPlus();
    // Close the inactive Anna tab: Bors stays active.
    Tap(DeleteOf(TabAt(1)));
    backend.RunFrame();
    ASSERT_EQ(panel().tabViews().size(), 2u);
    EXPECT_EQ(TabAt(1).title(), "Bors");
    EXPECT_TRUE(TabAt(1).activeTab());
    EXPECT_EQ(ShownCharacter(), "Bors");

    // Close the active one: back to the slider tab and its pool.
    Tap(DeleteOf(TabAt(1)));
    backend.RunFrame();
    EXPECT_EQ(panel().tabViews().size(), 1u);
    EXPECT_TRUE(TabAt(0).activeTab());
    EXPECT_EQ(CharacterView(), nullptr);
    EXPECT_EQ(scene->sceneDices().size(), 5u);
    // Only the slider view and the fixed rule are left in the view container.
    EXPECT_EQ(Must(panel()._optionViewParent).childCount(), 2);

    TapPlus();  // a closed character can be opened again
    EXPECT_EQ(panel().tabViews().size(), 2u);
}

TEST_F(SliderOptionPanelTest, NothingReactsWhileLocked) {
    AddCharacter("Anna");
    AddCharacter("Bors");
    StartView(DiceRoller::RollerType::Animation);
    TapPlus();
    Tap(TabAt(0));
    TapRoll();
    ASSERT_TRUE(panel().isLocked());
    Tap(DeleteOf(TabAt(1)));
    Tap(TabAt(1));
    TapPlus();
    TapSliderAt(Must(sliderView()._hungerSlider), 4.f);
    EXPECT_EQ(panel().tabViews().size(), 2u);
    EXPECT_TRUE(TabAt(0).activeTab());
    EXPECT_EQ(Must(sliderView()._hungerSlider).sliderValue(), 1.f);
    backend.RunSeconds(0.3);
    EXPECT_FALSE(panel().isLocked());
    Tap(DeleteOf(TabAt(1)));  // unlocked: the delete button works again
    backend.RunFrame();
    EXPECT_EQ(panel().tabViews().size(), 1u);
}

TEST_F(SliderOptionPanelTest, ASliderMovedWithinTheSameCountReportsNothing) {
    StartView();
    ScriptDice({1, 1, 1, 1, 1});
    TapRoll();
    auto& dice = Must(sliderView()._diceSlider);
    // Whole-number sliders: a tap near 5 stays 5, and nothing is reported.
    TapSliderAt(dice, 5.2f);
    EXPECT_EQ(dice.sliderValue(), 5.f);
    EXPECT_TRUE(scene->showingAResult());
}

TEST_F(SliderOptionPanelTest, PopupsOfferTheCharactersAndAskAboutTheSliderOnce) {
    AddCharacter("Anna");
    AddCharacter("Bors");
    AddCharacter("Cleo");
    StartView();
    AddPopupManager();

    TapPlus();
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(TopTitle(), "Choose a character");
    EXPECT_EQ(TopLines(), (std::vector<std::string>{"Anna", "Bors", "Cleo"}));
    TapAnswer(1);  // cancel: nothing opens
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(panel().tabViews().size(), 1u);

    TapPlus();
    TapLine(1);
    TapAnswer(0);  // select Bors: the slider question comes first
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(TopTitle(), "Dice slider");
    EXPECT_EQ(panel().tabViews().size(), 1u);
    TapAnswer(0);  // yes
    EXPECT_EQ(OpenPopups(), 0);
    ASSERT_EQ(panel().tabViews().size(), 2u);
    EXPECT_EQ(TabAt(1).title(), "Bors");
    EXPECT_EQ(store().GetUsePlayerDiceSlider(), true);
    auto fresh = std::make_unique<GameDataManager>();
    fresh->InitializeDataFromFile();  // the answer was written at once
    EXPECT_EQ(fresh->GetUsePlayerDiceSlider(), true);
    EXPECT_TRUE(Must(Must(CharacterView())._normalSlider).element().activeSelf());

    TapPlus();
    TapLine(1);
    TapAnswer(0);  // Cleo opens at once: the question was answered
    EXPECT_EQ(OpenPopups(), 0);
    ASSERT_EQ(panel().tabViews().size(), 3u);
    EXPECT_EQ(TabAt(2).title(), "Cleo");

    TapPlus();  // one character left: no choice to make
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(TabAt(3).title(), "Anna");
    TapPlus();  // none left: the warning popup
    EXPECT_EQ(TopTitle(), "No character to add");
    TapAnswer(0);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(SliderOptionPanelTest, TheLongerSliderQuestionAndANoAnswer) {
    AddCharacter("Anna");
    StartView();
    AddPopupManager();
    TapPlus();
    ASSERT_EQ(TopTitle(), "Dice slider");
    TapAnswer(2);  // more information
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(TopTitle(), "Dice slider");
    TapAnswer(1);  // no
    EXPECT_EQ(store().GetUsePlayerDiceSlider(), false);
    ASSERT_EQ(panel().tabViews().size(), 2u);
    EXPECT_FALSE(Must(Must(CharacterView())._normalSlider).element().activeSelf());
}

TEST_F(SliderOptionPanelTest, SliderTitlesShowTheirCountsInTheCurrentLanguage) {
    StartView();
    auto& dice = Must(sliderView()._diceSlider);
    auto& hunger = Must(sliderView()._hungerSlider);
    EXPECT_EQ(dice.title(), "Number of dice: 5");
    EXPECT_EQ(hunger.title(), "Hunger dice: 1");
    SetPool(12, 3);
    EXPECT_EQ(dice.title(), "Number of dice: 12");
    EXPECT_EQ(hunger.title(), "Hunger dice: 3");

    auto& localization = Engine::Localization::Instance();
    const Engine::LanguageLocale english = localization.selectedLocale();
    localization.SetSelectedLocale(Must(localization.FindLocale("fr")));
    EXPECT_EQ(dice.title(), "Nombre de dés : 12");
    EXPECT_EQ(hunger.title(), "Dés de Soif : 3");
    localization.SetSelectedLocale(english);
    EXPECT_EQ(dice.title(), "Number of dice: 12");

    // More hunger dice than the pool holds: the title says how many the pool takes.
    SetPool(3, 5);
    EXPECT_EQ(hunger.title(), "Hunger dice: 5 (3 in the pool)");
    localization.SetSelectedLocale(Must(localization.FindLocale("fr")));
    EXPECT_EQ(hunger.title(), "Dés de Soif : 5 (3 dans la réserve)");
    localization.SetSelectedLocale(english);
    SetPool(5, 5);
    EXPECT_EQ(hunger.title(), "Hunger dice: 5");
}
