#pragma once
// The option panel: a row of tabs over a stack of option views, one shown at a time. The
// first tab (the slider view) stays; a plus button adds one tab per stored character,
// and character tabs can be closed. The panel reports the shown view's pool, colours
// and clan symbols, and the roll screen locks it during a roll.

#include <memory>
#include <vector>

#include "app/data/CharacterData.h"
#include "app/dice/OptionPanel.h"
#include "app/dice/OptionView.h"
#include "app/dice/TabView.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "vyrui/Popup/VyrButtonData.h"

namespace NoctavisTools {

class SliderOptionPanel : public OptionPanel {
public:
    enum class OptionPanelType : int32_t {
        Slider = 0,
        Character = 1,
    };

    // Makes the first view and tab and the plus button; the first view reports its pool.
    void Initialize(RollDataCallback callback) override;
    void SetLockState(bool locked) override;
    RollData GetRollData() const override;
    DiceData diceData() const override;
    OverridingSprites overridingSprites() const override;
    std::optional<int32_t> difficulty() const override;

    // The plus button: offers the stored characters that have no tab yet (one opens at once).
    void OnTabAdd();
    // Opens a tab for the character; the first time, asks whether character tabs show a
    // dice-count slider (when popups can be shown) and stores the answer.
    void OnTabAddCharacter(const std::shared_ptr<CharacterData>& character);
    void OnTabAction(TabView& tab, TabView::TabAction action);
    // The views in tab order, and the shown one's position.
    std::vector<OptionViewMemory> ViewsMemory() const;
    size_t activeViewIndex() const;
    // Gives the first view its memory back, opens a tab for each remembered character still
    // in the store (without the slider question), and shows the remembered tab.
    void RestoreViews(const std::vector<OptionViewMemory>& views, size_t active);

    OptionView* activeView() const { return _activeView.get(); }
    const std::vector<Engine::Handle<TabView>>& tabViews() const { return _tabViews; }
    Engine::Button* addTab() const { return _addTab.get(); }

    // Editor fields. The option-view container ends with one fixed element that stays last.
    Engine::Handle<Engine::Element> _tabsParent;
    Engine::Handle<Engine::Element> _optionViewParent;
    Engine::Template _tabViewPrefab;
    Engine::Template _deletableTabViewPrefab;
    Engine::Template _addDeletableTabViewPrefab;
    Engine::Template _sliderOptionViewPrefab;
    Engine::Template _characterOptionViewPrefab;
    OptionPanelType _startPanel = OptionPanelType::Slider;

private:
    const Engine::Template* GetOptionViewPrefab(OptionPanelType type) const;
    // Made inside the option-view container, just before its fixed last element.
    OptionView* CreateOptionView(const Engine::Template& prefab);
    void SetActiveView(OptionView* view);
    void TabAddCharacter(const std::shared_ptr<CharacterData>& character);
    void NotifyFromView(const RollData& rollData) { NotifyChange(rollData); }
    // Reports the view's pool and tells of its difficulty changes while it is shown.
    void Listen(OptionView& view);
    VyrUI::Popup::VyrButtonDataList SliderQuestionAnswers();
    void OnSliderQuestionAnswer(bool use);

    std::vector<Engine::Handle<TabView>> _tabViews;
    std::vector<Engine::Handle<OptionView>> _optionViews;
    Engine::Handle<OptionView> _activeView;
    Engine::Handle<Engine::Button> _addTab;
    Engine::ListenerId _addTabListener = 0;
    // The character whose tab waits for the answer to the slider question.
    std::shared_ptr<CharacterData> _tempCharacterDataYesNoCharacterDiceSliderSpawn;
};

}  // namespace NoctavisTools
