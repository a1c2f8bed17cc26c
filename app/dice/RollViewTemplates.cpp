#include "app/dice/RollViewTemplates.h"

#include <string>
#include <type_traits>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/RollViewLayout.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "app/dice/TabView.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ThemedParts.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Slider.h"
#include "vyrui/UIElements/VyrSlider.h"
#include "vyrui/UIElements/WidgetTemplates.h"
#include "vyrui/UIElements/FieldTemplates.h"

namespace NoctavisTools {

namespace {
using Engine::Color;
using Engine::Element;

using Slot = ThemeData::ThemeDataColor;

constexpr float DICE_CELL = 54.f;
constexpr float DICE_SPACING = 6.f;
constexpr float FIELD_ROW = CharacterStatSelection::FIELD_ROW;
constexpr float FIELDS_TOP = CharacterStatSelection::FIELDS_TOP;

// Top-left corner at (x, y) of the parent, w × h.
void Place(Element& e, float x, float y, float w, float h) {
    e.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition({x, y});
    e.SetSizeDelta({w, h});
}

// A full-width row `top` below the parent's top edge, inset on both sides.
void Row(Element& e, float top, float height, float inset) {
    e.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    e.SetPivot({0.5f, 0.f});
    e.SetAnchoredPosition({0.f, top});
    e.SetSizeDelta({-2.f * inset, height});
}

Engine::LocalizeStringEvent& AddBinder(Engine::Label& label, const Engine::LocalizedText& text) {
    auto& binder = label.element().AddComponent<Engine::LocalizeStringEvent>();
    binder.SetTarget(&label);
    binder.SetStringReference(text);
    return binder;
}

// The tint of a tab's accent bar: shown on the active tab, a hint while an inactive one
// is touched.
Engine::ColorBlock TabColors(bool active) {
    Engine::ColorBlock colors;
    const Color shown = active ? Color::White() : Color{1.f, 1.f, 1.f, 0.f};
    colors.normalColor = shown;
    colors.highlightedColor = active ? shown : Color{1.f, 1.f, 1.f, 0.5f};
    colors.pressedColor = Color::White();
    colors.selectedColor = shown;
    colors.disabledColor = active ? Color{1.f, 1.f, 1.f, 0.5f} : shown;
    colors.fadeDuration = 0.f;
    return colors;
}

// A titled slider of the widget library at (x, y), w wide, with its range and value; a
// localised one's title follows `title`, a plain one's is set by its view.
template <class T>
T* AddTitledSlider(Element& parent, const char* name, const std::function<void(Element&)>& place, float min,
                   float max, float value, const Engine::LocalizedText& title = {}) {
    constexpr bool LOCALIZED = std::is_same_v<T, VyrUI::UIElements::LocalizedVyrSlider>;
    Element& made = LOCALIZED ? VyrUI::UIElements::BuildLocalizedVyrSlider(parent, name)
                              : VyrUI::UIElements::BuildVyrSliderWithTitle(parent, name);
    place(made);
    ThemeWidget(made);
    T* slider = made.GetComponent<T>();
    if (!slider) return nullptr;
    if (Engine::Slider* track = slider->_slider.get()) {
        track->SetWholeNumbers(true);
        track->SetRange(min, max);
        track->SetValueWithoutNotify(value);
    }
    if constexpr (LOCALIZED) slider->SetLocalizedTitle(title);
    return slider;
}

Element& BuildDice(Element& parent, const char* name, const char* body, float symbolScale, float symbolRaise,
                   const std::function<Simple2DV5Dice&(Element&)>& addDice) {
    return Engine::Instantiate(parent, name, [&](Element& root) {
        root.SetSizeDelta({DICE_CELL, DICE_CELL});
        auto& background = root.AddComponent<Engine::Image>();
        background.SetPicture(body);
        background.SetPreserveAspect(true);
        Element& symbolElement = root.AddChild("Symbol");
        symbolElement.SetSizeDelta({DICE_CELL * symbolScale, DICE_CELL * symbolScale});
        symbolElement.SetAnchoredPosition({0.f, -DICE_CELL * symbolRaise});
        auto& symbol = symbolElement.AddComponent<Engine::Image>();
        symbol.SetPicture("pictures/dice/results/blank.svg");
        symbol.SetPreserveAspect(true);
        symbol.SetRaycastTarget(false);
        Simple2DV5Dice& dice = addDice(root);
        dice._resultSymbol = &symbol;
        if (auto* normal = dynamic_cast<Simple2DV5NormalDice*>(&dice)) {
            auto& button = root.AddComponent<Engine::Button>();
            button.SetTransition(Engine::Transition::None);
            normal->_visualBackground = &background;
            normal->_visualAsButton = &button;
        } else if (auto* hunger = dynamic_cast<Simple2DV5HungerDice*>(&dice)) {
            hunger->_visualBackground = &background;
        }
    });
}

// A fixed size for the tab row, which shrinks tabs down to `minWidth` when space runs out.
void SizeInRow(Element& e, float minWidth, float width, float height) {
    e.SetSizeDelta({width, height});
    auto& layout = e.AddComponent<Engine::LayoutElement>();
    layout.SetMinWidth(minWidth);
    layout.SetPreferredWidth(width);
    layout.SetMinHeight(height);
    layout.SetPreferredHeight(height);
}

// A tab: its name in the view's text colour on a faint card, an accent bar under the
// active one (the button's graphic, so the colour sets show and hide it).
Element& BuildTab(Element& parent, const char* name, bool deletable) {
    return Engine::Instantiate(parent, name, [&](Element& root) {
        SizeInRow(root, deletable ? 72.f : 64.f, deletable ? 150.f : 120.f, 44.f);
        Veil(root, Slot::secondaryOnColorText, 0.1f, 6.f);
        Element& bar = root.AddChild("Accent");
        bar.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        bar.SetPivot({0.5f, 1.f});
        bar.SetSizeDelta({-12.f, 4.f});
        auto& accent = ThemedImage(bar, Slot::primaryColor);
        accent.SetCornerRadius(2.f);
        accent.SetRaycastTarget(false);
        auto& button = root.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&accent);
        Element& text = root.AddChild("Title");
        text.Stretch();
        text.SetPivot({0.f, 0.5f});
        text.SetAnchoredPosition({8.f, 0.f});
        text.SetSizeDelta({deletable ? -44.f : -16.f, 0.f});
        Engine::Label& title = ThemedLabel(text, 16.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center);
        title.SetRaycastTarget(false);
        auto& binder = text.AddComponent<Engine::LocalizeStringEvent>();
        binder.SetTarget(&title);
        LocalizedTabView* tab = nullptr;
        if (deletable) {
            auto& deletableTab = root.AddComponent<LocalizedDeletableTabView>();
            Element& close = root.AddChild("Delete");
            close.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
            close.SetPivot({1.f, 0.5f});
            close.SetAnchoredPosition({-6.f, 0.f});
            close.SetSizeDelta({28.f, 28.f});
            ThemedImage(close, Slot::secondaryOnColorText).SetPicture("pictures/icons/close.svg");
            deletableTab._deleteButton = &close.AddComponent<Engine::Button>();
            tab = &deletableTab;
        } else {
            tab = &root.AddComponent<LocalizedTabView>();
        }
        tab->_title = &title;
        tab->_clickButton = &button;
        tab->_localizeTitle = &binder;
        tab->_activeTabColor = TabColors(true);
        tab->_inactiveTabColor = TabColors(false);
    });
}

// The tab row over a card holding the option views; the view container's last child is
// a rule in the accent colour along the card's foot.
Engine::Element& BuildSliderOptionPanel(Element& parent) {
    return Engine::Instantiate(parent, "OptionPanel", [](Element& root) {
        Place(root, 0.f, 0.f, 0.f, RollViewLayout::PANEL_HEIGHT);
        Element& tabs = root.AddChild("Tabs");
        Row(tabs, 4.f, 44.f, 8.f);
        auto& row = tabs.AddComponent<Engine::HorizontalLayoutGroup>();
        row.SetSpacing(4.f);
        row.SetChildForceExpand(false, false);
        row.SetChildControlSize(true, true);
        Element& views = root.AddChild("Views");
        views.Stretch();
        views.SetPivot({0.5f, 1.f});
        views.SetAnchoredPosition({0.f, -4.f});
        views.SetSizeDelta({-16.f, -56.f});
        Veil(views, Slot::secondaryOnColorText, 0.06f, 10.f);
        Element& rule = views.AddChild("Rule");
        rule.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rule.SetPivot({0.5f, 1.f});
        rule.SetSizeDelta({-20.f, 2.f});
        ThemedImage(rule, Slot::primaryColor).SetRaycastTarget(false);

        auto& panel = root.AddComponent<SliderOptionPanel>();
        panel._tabsParent = &tabs;
        panel._optionViewParent = &views;
        panel._tabViewPrefab = BuildLocalizedTabView;
        panel._deletableTabViewPrefab = BuildLocalizedDeletableTabView;
        panel._addDeletableTabViewPrefab = BuildAddTabButton;
        panel._sliderOptionViewPrefab = BuildSliderOptionView;
        panel._characterOptionViewPrefab = BuildCharacterOptionView;
    });
}

// Places a child in one of the two columns of an option view, `top` below its top edge,
// lined up with the choice fields.
std::function<void(Element&)> InColumn(int column, float top, float height) {
    return [column, top, height](Element& e) { CharacterStatSelection::PlaceInColumn(e, column, 2, top, height); };
}
}  // namespace

Element& BuildSimple2DV5NormalDice(Element& parent) {
    return BuildDice(parent, "Simple2DV5NormalDice", "pictures/dice/normal.svg", 0.62f, 0.f,
                     [](Element& root) -> Simple2DV5Dice& { return root.AddComponent<Simple2DV5NormalDice>(); });
}

Element& BuildSimple2DV5HungerDice(Element& parent) {
    return BuildDice(parent, "Simple2DV5HungerDice", "pictures/dice/hunger.svg", 0.55f, 0.05f,
                     [](Element& root) -> Simple2DV5Dice& { return root.AddComponent<Simple2DV5HungerDice>(); });
}

Element& BuildRectangularStrategyView(Element& parent) {
    return Engine::Instantiate(parent, "RectangularStrategyView", [](Element& root) {
        // Three share the row; they narrow down to 96 on a small screen.
        SizeInRow(root, 96.f, 172.f, 56.f);
        auto& background = Veil(root, Slot::secondaryOnColorText, 0.12f, 8.f);
        auto& button = root.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&background);
        Element& iconElement = root.AddChild("Icon");
        Place(iconElement, 6.f, 12.f, 32.f, 32.f);
        auto& icon = ThemedImage(iconElement, Slot::primaryColor);
        icon.SetPreserveAspect(true);
        icon.SetRaycastTarget(false);
        Element& text = root.AddChild("Title");
        text.Stretch();
        text.SetPivot({0.f, 0.5f});
        text.SetAnchoredPosition({42.f, 0.f});
        text.SetSizeDelta({-46.f, 0.f});
        Engine::Label& title = ThemedLabel(text, 13.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Left);
        title.SetWrap(Engine::TextWrap::Wrap);
        title.SetRaycastTarget(false);
        auto& binder = text.AddComponent<Engine::LocalizeStringEvent>();
        binder.SetTarget(&title);
        auto& view = root.AddComponent<RectangularStrategyView>();
        view._button = &button;
        view._image = &icon;
        view._title = &title;
        view._localizeTitle = &binder;
    });
}

Element& BuildLocalizedTabView(Element& parent) { return BuildTab(parent, "LocalizedTabView", false); }

Element& BuildLocalizedDeletableTabView(Element& parent) { return BuildTab(parent, "LocalizedDeletableTabView", true); }

Element& BuildAddTabButton(Element& parent) {
    return Engine::Instantiate(parent, "AddTab", [](Element& root) {
        SizeInRow(root, 44.f, 44.f, 44.f);
        Veil(root, Slot::secondaryOnColorText, 0.1f, 6.f);
        root.AddComponent<Engine::Button>();
        Element& iconElement = root.AddChild("Icon");
        iconElement.SetSizeDelta({28.f, 28.f});
        auto& icon = ThemedImage(iconElement, Slot::secondaryOnColorText);
        icon.SetPicture("pictures/icons/add.svg");
        icon.SetRaycastTarget(false);
    });
}

Element& BuildSliderOptionView(Element& parent) {
    return Engine::Instantiate(parent, "SliderOptionView", [](Element& root) {
        root.Stretch();
        using VyrUI::UIElements::LocalizedVyrSlider;
        const auto& txt = ApplicationManager::txt();
        auto row = [](float top) { return [top](Element& e) { Row(e, top, e.sizeDelta().y, 20.f); }; };
        auto* dice = AddTitledSlider<LocalizedVyrSlider>(root, "Dice", row(24.f), 0.f, 30.f, 5.f, txt.diceNumber());
        auto* hunger = AddTitledSlider<LocalizedVyrSlider>(root, "Hunger", row(24.f + 2.f * 48.f), 0.f, 5.f, 1.f,
                                                           txt.hungerDice());
        auto& view = root.AddComponent<SliderOptionView>();
        view._diceSlider = dice;
        view._hungerSlider = hunger;
    });
}

Element& BuildCharacterStatSelection(Element& parent) {
    return Engine::Instantiate(parent, "CharacterStatSelection", [](Element& root) {
        Row(root, 0.f, 0.f, 0.f);
        root.AddComponent<Engine::LayoutElement>().SetFlexibleWidth(1.f);
        auto& selection = root.AddComponent<CharacterStatSelection>();
        auto field = [&](const char* name) {
            Element& made = VyrUI::UIElements::BuildLocalizedVyrDropDownPopup(root, name);
            ThemeWidget(made);
            return made.GetComponent<CharacterStatSelection::Dropdown>();
        };
        selection._attributesDropdown = field("Attribute");
        selection._skillsDropdown = field("Skill");
        selection._disciplinesDropdown = field("Discipline");
        selection._backgroundsDropdown = field("Advantage");
        selection._situationalDropdown = field("Situational");
        selection.ArrangeFields(2);
    });
}

Element& BuildCharacterOptionView(Element& parent) {
    return Engine::Instantiate(parent, "CharacterOptionView", [](Element& root) {
        root.Stretch();
        const auto& txt = ApplicationManager::txt();
        auto* selection = BuildCharacterStatSelection(root).GetComponent<CharacterStatSelection>();

        // Level with the situational field's box.
        Element& resetElement = root.AddChild("ResetAndFavorite");
        InColumn(1, FIELDS_TOP + 2.f * FIELD_ROW + 24.f, 44.f)(resetElement);
        Engine::Label* caption = nullptr;
        Engine::Button& resetButton = ThemedTextButton(resetElement, caption);
        auto& reset = resetElement.AddComponent<ResetAndFavoriteRollButton>();
        reset._resetButton = &resetButton;
        reset._resetButtonText = &AddBinder(*caption, txt.resetAllValues());

        const float slidersTop = FIELDS_TOP + 3.f * FIELD_ROW;
        auto* hunger = AddTitledSlider<VyrUI::UIElements::LocalizedVyrSlider>(
            root, "Hunger", [&](Element& e) { InColumn(0, slidersTop, e.sizeDelta().y)(e); }, 0.f, 5.f, 1.f,
            txt.hungerDice());
        auto* dice = AddTitledSlider<VyrUI::UIElements::VyrSliderWithTitle>(
            root, "Dice", [&](Element& e) { InColumn(1, slidersTop, e.sizeDelta().y)(e); }, 0.f, 30.f, 0.f);

        auto& view = root.AddComponent<CharacterOptionView>();
        view._characterStatSelection = selection;
        view._resetAndFavorite = &reset;
        view._hungerSlider = hunger;
        view._normalSlider = dice;
        if (dice) view._diceNumberTitle = dice->_title;
    });
}

Element& BuildSimple2DDiceScene(Element& parent) {
    return Engine::Instantiate(parent, "Simple2DDiceScene", [](Element& root) {
        // Fills the view container; the shell's themed background shows through.
        root.Stretch();
        Element& panelElement = BuildSliderOptionPanel(root);

        Element& dice = root.AddChild("Dices");
        auto& grid = dice.AddComponent<Engine::GridLayoutGroup>();
        grid.SetCellSize({DICE_CELL, DICE_CELL});
        grid.SetSpacing({DICE_SPACING, DICE_SPACING});
        grid.SetPadding({3.f, 3.f, 3.f, 3.f});
        grid.SetChildAlignment(Engine::TextAnchor::MiddleCenter);

        Element& pool = root.AddChild("PoolLabel");
        Engine::Label& poolLabel =
            ThemedLabel(pool, 14.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center);
        pool.SetActive(false);

        Element& reading = root.AddChild("Reading");
        // The outcome in the main font: display faces are hard to read at this size.
        Engine::Label& readingLabel =
            ThemedLabel(reading, 22.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center);
        readingLabel.SetFontWeight(Engine::FontWeight::Bold);

        Element& strategies = root.AddChild("Strategies");
        auto& row = strategies.AddComponent<Engine::HorizontalLayoutGroup>();
        row.SetSpacing(6.f);
        row.SetChildForceExpand(false, false);
        row.SetChildControlSize(true, true);
        row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);

        Element& rollElement = root.AddChild("Roll");
        Engine::Label* caption = nullptr;
        Engine::Button& rollButton = ThemedTextButton(rollElement, caption);
        AddBinder(*caption, ApplicationManager::txt().roll());

        auto& layout = root.AddComponent<RollViewLayout>();
        layout._optionPanel = &panelElement;
        layout._dice = &dice;
        layout._diceGrid = &grid;
        layout._poolLabel = &pool;
        layout._reading = &reading;
        layout._strategies = &strategies;
        layout._roll = &rollElement;
        layout.Fit(root.rect().size(), 0);

        auto& roller = root.AddComponent<Simple2DDiceRoller>();
        auto& scene = root.AddComponent<Simple2DDiceScene>();
        scene._simple2DDiceRoller = &roller;
        scene._optionPanel = panelElement.GetComponent<SliderOptionPanel>();
        scene._diceParent = &dice;
        scene._strategyParent = &strategies;
        scene._rollDices = &rollButton;
        scene._resultText = &readingLabel;
        scene._poolLabel = &poolLabel;
        scene._simple2DV5NormalDicePrefab = BuildSimple2DV5NormalDice;
        scene._simple2DV5HungerDicePrefab = BuildSimple2DV5HungerDice;
        scene._v5StrategyButtonPrefab = BuildRectangularStrategyView;
    });
}

}  // namespace NoctavisTools
