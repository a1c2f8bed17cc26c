/*
 * Runs a row of tabs, each tied to one option view, and lets the active view answer for the whole
 * panel. Initialize builds the slider tab and the add button; the button leads through OnTabAdd
 * and OnTabAddCharacter, with popups where a choice is needed, to TabAddCharacter, which makes the
 * view and its tab. OnTabAction then switches or closes tabs, and SetActiveView swaps the visible
 * view and reports its roll. ViewsMemory, activeViewIndex and RestoreViews carry the open tabs
 * over to another panel state and share one numbering, in tab order.
 */
#include "app/dice/SliderOptionPanel.h"

#include <algorithm>
#include <string>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/SliderOptionView.h"
#include "app/shell/ApplicationManager.h"
#include "engine/services/Log.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

namespace {
using VyrUI::VyrObject;
using VyrUI::Popup::VyrButtonData;
using VyrUI::Popup::VyrButtonDataList;
using VyrUI::Popup::Localized::LocalizedVyrButtonData;
using VyrUI::Popup::Localized::LocalizedVyrPopupManager;
using Skin = VyrUI::Popup::VyrPopupBase::Skin;

// A localised answer: confirm, info or cancel, with its keys.
std::shared_ptr<VyrButtonData> Answer(VyrButtonData::ButtonType type, const Engine::LocalizedText& text,
                                      VyrButtonData::Callback callback, bool enter, bool escape) {
    return std::make_shared<LocalizedVyrButtonData>(type, text, std::move(callback), enter, escape);
}
}  // namespace

void SliderOptionPanel::Initialize(RollDataCallback callback) {
    // The callback goes to the base first because SetActiveView below already reports the first
    // view's roll.
    OptionPanel::Initialize(std::move(callback));
    OptionView* first = nullptr;
    if (const Engine::Template* prefab = GetOptionViewPrefab(_startPanel)) first = CreateOptionView(*prefab);
    if (first) {
        Listen(*first);
        _optionViews.emplace_back(first);
        SetActiveView(first);
    }
    _tabViews.clear();
    if (Engine::Element* tabs = _tabsParent.get()) {
        if (_tabViewPrefab)
            if (auto* tab = _tabViewPrefab(*tabs).GetComponent<LocalizedTabView>()) {
                // This tab is bound to the slider view and goes in first, so it is the front of
                // _tabViews; Close and RestoreViews rely on that.
                tab->Initialize(Engine::Guarded(*this, [this](TabView& t, TabView::TabAction a) { OnTabAction(t, a); }),
                                first, true);
                tab->SetLocalizedTitle(ApplicationManager::txt().slider());
                _tabViews.emplace_back(tab);
            }
        if (_addDeletableTabViewPrefab)
            if (auto* button = _addDeletableTabViewPrefab(*tabs).GetComponent<Engine::Button>()) {
                _addTab = button;
                _addTabListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { OnTabAdd(); }));
            }
    }
}

void SliderOptionPanel::SetLockState(bool locked) {
    OptionPanel::SetLockState(locked);
    // Hidden views are not told; SetActiveView hands them the current lock state when they come on
    // show.
    if (OptionView* view = _activeView.get()) view->SetLockState(locked);
    for (const auto& tab : _tabViews)
        if (TabView* t = tab.get()) t->SetLockState(locked);
    if (Engine::Button* button = _addTab.get()) button->SetInteractable(!locked);
}

RollData SliderOptionPanel::GetRollData() const {
    const OptionView* view = _activeView.get();
    // Without an active view the panel still answers: a roll of RollData(0, 0) here, and the
    // application's dice data, no difficulty and default sprites in the getters below.
    return view ? view->GetRollData() : RollData(0, 0);
}

DiceData SliderOptionPanel::diceData() const {
    const OptionView* view = _activeView.get();
    return view ? view->diceData() : ApplicationDiceData();
}

std::optional<int32_t> SliderOptionPanel::difficulty() const {
    const OptionView* view = _activeView.get();
    return view ? view->difficulty() : std::nullopt;
}

void SliderOptionPanel::Listen(OptionView& view) {
    view.Initialize(Engine::Guarded(*this, [this](const RollData& data) { NotifyFromView(data); }));
    // A view that is hidden can still change its difficulty, so the change is passed on only if it
    // comes from the active view. The handle is resolved at call time, not when the listener is
    // made.
    view.SetDifficultyListener(Engine::Guarded(*this, [this, shown = Engine::Handle<OptionView>(&view)] {
        const OptionView* changed = shown.get();
        if (changed && changed == _activeView.get() && _onDifficultyChanged) _onDifficultyChanged();
    }));
}

OverridingSprites SliderOptionPanel::overridingSprites() const {
    const OptionView* view = _activeView.get();
    return view ? view->overridingSprites() : OverridingSprites();
}

void SliderOptionPanel::OnTabAdd() {
    ApplicationManager* app = ApplicationManager::Instance();
    if (!app || !app->gameDataManager) {
        Engine::Log::Error("No data store to list the characters from");
        return;
    }
    // Characters are compared by address, so one counts as open only if the store's list hands out
    // the very object its view holds. The raw pointers serve just for this comparison.
    std::vector<const CharacterData*> open;
    for (const auto& tab : _tabViews)
        if (TabView* t = tab.get())
            if (auto* view = dynamic_cast<CharacterOptionView*>(t->data()))
                if (view->character()) open.push_back(view->character().get());
    std::vector<std::shared_ptr<CharacterData>> closed;
    for (const auto& character : app->gameDataManager->GenerateCharacterDataList())
        if (std::find(open.begin(), open.end(), character.get()) == open.end()) closed.push_back(character);
    const auto& txt = ApplicationManager::txt();
    LocalizedVyrPopupManager* popups = LocalizedVyrPopupManager::Instance();
    if (closed.empty()) {
        Engine::Log::Warning("No stored character left to open in a tab");
        if (popups)
            popups->ShowInfoPopup(Skin::Warning, txt.noCharacterWarning(), txt.noCharacterText(),
                                  {Answer(VyrButtonData::ButtonType::Confirm, txt.okay(), nullptr, true, true)});
        return;
    }
    // One candidate needs no question. With A, B and C stored and A open, B and C are left: the
    // dropdown asks, or B opens if there are no popups.
    if (closed.size() == 1 || !popups) {
        // Without popups the next character in the store's order opens, one per press.
        OnTabAddCharacter(closed.front());
        return;
    }
    std::vector<VyrUI::Popup::VyrPopupOption> options;
    for (const auto& character : closed) options.emplace_back(character->name.value_or(std::string()), character);
    auto choose = Engine::Guarded(*this, [this](const VyrObject& chosen) {
        OnTabAddCharacter(chosen.AsRecord<CharacterData>());
    });
    popups->ShowDropdownPopup(Skin::Default, txt.characterSelection(), txt.select(), options, VyrObject(),
                              {Answer(VyrButtonData::ButtonType::Confirm, txt.select(), choose, true, false),
                               Answer(VyrButtonData::ButtonType::Cancel, txt.cancel(), nullptr, false, true)});
}

void SliderOptionPanel::OnTabAddCharacter(const std::shared_ptr<CharacterData>& character) {
    // Forgets a character still waiting for an earlier slider question, so that a late answer
    // cannot open it.
    _tempCharacterDataYesNoCharacterDiceSliderSpawn.reset();
    if (!character) return;
    ApplicationManager* app = ApplicationManager::Instance();
    LocalizedVyrPopupManager* popups = LocalizedVyrPopupManager::Instance();
    // The question is skipped when the player has already agreed to the slider, and also when the
    // setting or the popups are out of reach; the tab then opens at once.
    if (!app || !app->gameDataManager || app->gameDataManager->GetUsePlayerDiceSlider() || !popups) {
        TabAddCharacter(character);
        return;
    }
    // Keeps the character until an answer arrives. The longer text opened by the info button asks
    // the same question with the same two answers, so it finds the character still here.
    _tempCharacterDataYesNoCharacterDiceSliderSpawn = character;
    const auto& txt = ApplicationManager::txt();
    auto longer = Engine::Guarded(*this, [this](const VyrObject&) {
        const auto& texts = ApplicationManager::txt();
        if (LocalizedVyrPopupManager* manager = LocalizedVyrPopupManager::Instance())
            manager->ShowInfoPopup(Skin::Warning, texts.useCharacterDiceSliderPopupTitle(),
                                   texts.useCharacterDiceSliderPopupBody(), SliderQuestionAnswers());
    });
    VyrButtonDataList answers = SliderQuestionAnswers();
    answers.push_back(Answer(VyrButtonData::ButtonType::Info, txt.moreInfo(), longer, false, true));
    popups->ShowInfoPopup(Skin::Warning, txt.useCharacterDiceSliderPopupTitle(),
                          txt.useCharacterDiceSliderPopupBodyShort(), answers);
}

VyrButtonDataList SliderOptionPanel::SliderQuestionAnswers() {
    const auto& txt = ApplicationManager::txt();
    auto answer = [this](bool use) {
        return Engine::Guarded(*this, [this, use](const VyrObject&) { OnSliderQuestionAnswer(use); });
    };
    return {Answer(VyrButtonData::ButtonType::Confirm, txt.yes(), answer(true), true, false),
            Answer(VyrButtonData::ButtonType::Cancel, txt.no(), answer(false), false, true)};
}

void SliderOptionPanel::OnSliderQuestionAnswer(bool use) {
    // Taken out before anything else runs, so a second answer finds no character and opens no
    // second tab.
    std::shared_ptr<CharacterData> character = std::move(_tempCharacterDataYesNoCharacterDiceSliderSpawn);
    _tempCharacterDataYesNoCharacterDiceSliderSpawn.reset();
    if (ApplicationManager* app = ApplicationManager::Instance(); app && app->gameDataManager)
        app->gameDataManager->SetUsePlayerDiceSlider(use, true);
    // Both answers open the tab; yes or no decides just the setting, which is stored before the
    // view is made.
    if (character) TabAddCharacter(character);
}

void SliderOptionPanel::TabAddCharacter(const std::shared_ptr<CharacterData>& character) {
    if (!_characterOptionViewPrefab) return;
    auto* view = dynamic_cast<CharacterOptionView*>(CreateOptionView(_characterOptionViewPrefab));
    if (!view) return;
    Listen(*view);
    view->InitializeCharacterOptionView(character);
    // Hidden until the click at the end makes it the active view; otherwise it would show together
    // with the current one.
    view->element().SetActive(false);
    _optionViews.emplace_back(view);

    Engine::Element* tabs = _tabsParent.get();
    if (!tabs || !_deletableTabViewPrefab) return;
    auto* tab = _deletableTabViewPrefab(*tabs).GetComponent<LocalizedDeletableTabView>();
    if (!tab) return;
    tab->Initialize(Engine::Guarded(*this, [this](TabView& t, TabView::TabAction a) { OnTabAction(t, a); }), view,
                    false);
    tab->SetTitle(character->name.value_or(std::string()));
    // Takes the add button's place in the row: with the slider tab at 0 and the button at 1, the
    // new tab is put at 1.
    if (Engine::Button* add = _addTab.get()) tab->element().SetSiblingIndex(add->element().GetSiblingIndex());
    tab->SetLockState(_isLocked);
    _tabViews.emplace_back(tab);
    // Selects the new tab by the same path as a real click, once its view, title and lock state
    // are set.
    OnTabAction(*tab, TabView::TabAction::Click);
}

void SliderOptionPanel::OnTabAction(TabView& tab, TabView::TabAction action) {
    switch (action) {
        case TabView::TabAction::Click:
            // A click on the active tab changes nothing and sends no new roll.
            if (tab.activeTab()) return;
            for (const auto& other : _tabViews)
                if (TabView* t = other.get(); t && t != &tab && t->activeTab()) t->SetActiveTab(false);
            tab.SetActiveTab(true);
            if (OptionView* view = tab.data()) SetActiveView(view);
            return;
        case TabView::TabAction::Close: {
            // Closing the active tab first moves to the front tab, so the panel has another active
            // view before this one is destroyed. With slider, A and B open and B active, closing B
            // shows the slider; closing A leaves B active.
            if (tab.activeTab() && !_tabViews.empty())
                if (TabView* first = _tabViews.front().get(); first && first != &tab)
                    OnTabAction(*first, TabView::TabAction::Click);
            // Both lists are cleared of this entry before the elements are destroyed, and handles
            // that no longer point to anything go with it.
            std::erase_if(_tabViews, [&](const Engine::Handle<TabView>& t) { return t.get() == &tab || !t; });
            if (OptionView* view = tab.data()) {
                std::erase_if(_optionViews, [&](const Engine::Handle<OptionView>& v) { return v.get() == view || !v; });
                Engine::Destroy(view->element());
            }
            Engine::Destroy(tab.element());
            return;
        }
    }
    Engine::Log::Error("Case : " + std::to_string(static_cast<int32_t>(action)) + " not handled in OnTabAction !");
}

std::vector<OptionViewMemory> SliderOptionPanel::ViewsMemory() const {
    std::vector<OptionViewMemory> views;
    // Tabs without a live view are skipped here and in activeViewIndex alike, so an index from
    // there fits this list.
    for (const auto& tab : _tabViews)
        if (const TabView* t = tab.get(); t && t->data()) views.push_back(t->data()->Memory());
    return views;
}

size_t SliderOptionPanel::activeViewIndex() const {
    size_t index = 0;
    for (const auto& tab : _tabViews)
        if (const TabView* t = tab.get(); t && t->data()) {
            if (t->activeTab()) return index;
            ++index;
        }
    // No active tab counts as the first entry.
    return 0;
}

// Entry 0 goes into the front tab's view and each later entry opens a character tab. Tabs are
// added to those already there, not put in their place. Without a data store the list of stored
// characters is empty, so only entry 0 is restored.
void SliderOptionPanel::RestoreViews(const std::vector<OptionViewMemory>& views, size_t active) {
    if (views.empty()) return;
    const std::vector<std::shared_ptr<CharacterData>> stored =
        ApplicationManager::Instance() && ApplicationManager::Instance()->gameDataManager
            ? ApplicationManager::Instance()->gameDataManager->GenerateCharacterDataList()
            : std::vector<std::shared_ptr<CharacterData>>{};
    // The front tab is the default choice. If entries are slider, A and B with active 1, and A has
    // been deleted, B gets its tab but the slider is shown.
    TabView* shown = _tabViews.empty() ? nullptr : _tabViews.front().get();
    if (OptionView* first = shown ? shown->data() : nullptr) first->Restore(views.front());
    for (size_t i = 1; i < views.size(); ++i) {
        const std::shared_ptr<CharacterData>& character = views[i].character;
        // A character deleted since keeps no tab.
        if (!character || std::find(stored.begin(), stored.end(), character) == stored.end()) continue;
        const size_t before = _tabViews.size();
        TabAddCharacter(character);
        // An unchanged count means no tab was made; back() would then be an earlier tab and get
        // the wrong memory.
        if (_tabViews.size() == before) continue;
        TabView* tab = _tabViews.back().get();
        if (OptionView* view = tab ? tab->data() : nullptr) view->Restore(views[i]);
        if (i == active) shown = tab;
    }
    // Each added tab selected itself, so the remembered one has to be selected last.
    if (shown) OnTabAction(*shown, TabView::TabAction::Click);
}

const Engine::Template* SliderOptionPanel::GetOptionViewPrefab(OptionPanelType type) const {
    switch (type) {
        // Points into this panel, so the result must not outlive it. The template may itself be
        // empty, which CreateOptionView checks.
        case OptionPanelType::Character: return &_characterOptionViewPrefab;
        case OptionPanelType::Slider: return &_sliderOptionViewPrefab;
    }
    Engine::Log::Error("Case : " + std::to_string(static_cast<int32_t>(type)) +
                       " not implemented in function GetOptionView");
    return nullptr;
}

OptionView* SliderOptionPanel::CreateOptionView(const Engine::Template& prefab) {
    Engine::Element* parent = _optionViewParent.get();
    if (!parent || !prefab) return nullptr;
    Engine::Element& made = prefab(*parent);
    // The count already includes the new element. With three children before and four now, the
    // index is 2, just ahead of the child that was last; the lower bound of 0 covers a parent that
    // had none.
    made.SetSiblingIndex(std::max(0, parent->childCount() - 2));
    return made.GetComponent<OptionView>();
}

void SliderOptionPanel::SetActiveView(OptionView* view) {
    // Setting the same view again is ignored, so no repeated notification goes out.
    if (!view || _activeView.get() == view) return;
    if (OptionView* old = _activeView.get()) old->element().SetActive(false);
    // Changed before the notification, so a listener that asks the panel for dice, difficulty or
    // sprites gets those of the new view.
    _activeView = view;
    view->element().SetActive(true);
    view->SetLockState(_isLocked);
    NotifyChange(view->GetRollData());
}

}  // namespace NoctavisTools
