#include "app/dice/RollViewTemplates.h"

#include <string>
#include <type_traits>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/RollHistoryPanel.h"
#include "app/dice/RollKeyboard.h"
#include "app/dice/RollViewLayout.h"
#include "app/dice/RouseCheckButton.h"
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
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "vyrui/UIElements/VyrSlider.h"
#include "vyrui/UIElements/WidgetTemplates.h"
#include "vyrui/UIElements/FieldTemplates.h"

namespace NoctavisTools {

namespace {
using Engine::Color;
using Engine::Element;

using Slot = ThemeData::ThemeDataColor;

// The veils of the tabs and strategy buttons in the text colour over the view background.
constexpr float TAB_VEIL = 0.1f;
constexpr float STRATEGY_VEIL = 0.12f;

constexpr float DICE_CELL = 54.f;
constexpr float DICE_SPACING = 6.f;
constexpr float FIELD_ROW = CharacterStatSelection::FIELD_ROW;
constexpr float FIELDS_TOP = CharacterStatSelection::FIELDS_TOP;
constexpr float POOL_SUM_HEIGHT = 40.f;
// The free roll's sliders, one under the other.
constexpr float SLIDER_TOP = 10.f;
constexpr float SLIDER_ROW = 64.f;
constexpr float TEXT_INSET = RollViewLayout::TEXT_PADDING;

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

// A label in the text colour on a veil of it: kept legible on what the veil lets through.
void LegibleOnVeil(Engine::Label& label, float alpha) {
    if (auto* theme = label.GetComponent<ApplyThemeToText>()) theme->SetBehind(OnVeil(Slot::secondaryOnColorText, alpha));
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

// The difficulty slider: 0 (none) to the hardest; its view sets its title.
VyrUI::UIElements::VyrSliderWithTitle* AddDifficultySlider(Element& parent,
                                                          const std::function<void(Element&)>& place) {
    return AddTitledSlider<VyrUI::UIElements::VyrSliderWithTitle>(parent, "Difficulty", place, 0.f,
                                                                 static_cast<float>(OptionView::MAX_DIFFICULTY), 0.f);
}

// A round badge over a die's upper corner, its left edge at `left` (a share of the die),
// in a theme colour; what it shows is added to it.
Element& CornerBadge(Element& die, const char* name, float left, Slot colour) {
    Element& badge = die.AddChild(name);
    badge.SetAnchors({left, 0.f}, {left + 0.4f, 0.4f});
    badge.SetSizeDelta({0.f, 0.f});
    auto& disc = ThemedImage(badge, colour);
    disc.SetCornerRadius(DICE_CELL);
    disc.SetRaycastTarget(false);
    return badge;
}

Element& BuildDice(Element& parent, const char* name, const char* body, float symbolScale, float symbolRaise,
                   const std::function<Simple2DV5Dice&(Element&)>& addDice) {
    return Engine::Instantiate(parent, name, [&](Element& root) {
        root.SetSizeDelta({DICE_CELL, DICE_CELL});
        auto& background = root.AddComponent<Engine::Image>();
        background.SetPicture(body);
        background.SetPreserveAspect(true);
        // A share of the die, raised by a share of it: the symbol grows and shrinks with the cell.
        Element& symbolElement = root.AddChild("Symbol");
        const float half = symbolScale / 2.f;
        symbolElement.SetAnchors({0.5f - half, 0.5f - half - symbolRaise}, {0.5f + half, 0.5f + half - symbolRaise});
        symbolElement.SetSizeDelta({0.f, 0.f});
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
            // The reroll mark: a badge on the upper right corner, in the view's colours.
            Element& mark = CornerBadge(root, "Rerolled", 0.6f, Slot::secondaryColor);
            Element& icon = mark.AddChild("Icon");
            icon.Stretch();
            auto& iconImage = ThemedImage(icon, Slot::secondaryOnColorText);
            iconImage.SetPicture("pictures/icons/reroll.svg");
            iconImage.SetPreserveAspect(true);
            iconImage.SetRaycastTarget(false);
            mark.SetActive(false);
            normal->_rerolledMark = &mark;
            // The best reroll's number on the upper left corner, in the accent colours.
            Element& advice = CornerBadge(root, "Advice", 0.f, Slot::primaryColor);
            Element& number = advice.AddChild("Number");
            number.Stretch();
            Engine::Label& numberLabel =
                ThemedLabel(number, 14.f, Slot::primaryOnColorText, Engine::HorizontalAlignment::Center);
            numberLabel.SetFontWeight(Engine::FontWeight::Bold);
            numberLabel.SetRaycastTarget(false);
            advice.SetActive(false);
            normal->_adviceMark = &advice;
            normal->_adviceNumber = &numberLabel;
        } else if (auto* hunger = dynamic_cast<Simple2DV5HungerDice*>(&dice)) {
            hunger->_visualBackground = &background;
        }
    });
}

// A button of the view: a veil of the text colour behind a wrapping label, TEXT_INSET in
// from its edges, in the text colour. Returns the label.
Engine::Label& VeiledTextButton(Element& e, float fontSize, Engine::HorizontalAlignment alignment) {
    auto& background = Veil(e, Slot::secondaryOnColorText, STRATEGY_VEIL, 8.f);
    auto& button = e.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    Element& text = e.AddChild("Text");
    text.Stretch();
    text.SetSizeDelta({-2.f * TEXT_INSET, -2.f * TEXT_INSET});
    Engine::Label& label = ThemedLabel(text, fontSize, Slot::secondaryOnColorText, alignment);
    LegibleOnVeil(label, STRATEGY_VEIL);
    label.SetWrap(Engine::TextWrap::Wrap);
    label.SetRaycastTarget(false);
    return label;
}

// A row that sizes its children from their layout sizes, `spacing` apart.
void AddRow(Element& e, float spacing, Engine::TextAnchor alignment) {
    auto& row = e.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildForceExpand(false, false);
    row.SetChildControlSize(true, true);
    row.SetChildAlignment(alignment);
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
        Veil(root, Slot::secondaryOnColorText, TAB_VEIL, 6.f);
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
        LegibleOnVeil(title, TAB_VEIL);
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

// A vertical scroll view on `viewport` moving `content`, which stops at its edges.
void ScrollingContent(Element& viewport, Element& content) {
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    scroll.SetContent(&content);
}

// The tab row over a card holding the option views, which scroll inside it when the card
// is given less room than they take; the views' container ends with a rule in the accent
// colour along the card's foot.
Engine::Element& BuildSliderOptionPanel(Element& parent) {
    return Engine::Instantiate(parent, "OptionPanel", [](Element& root) {
        Place(root, 0.f, 0.f, 0.f, RollViewLayout::PANEL_FRAME);
        Element& tabs = root.AddChild("Tabs");
        Row(tabs, 4.f, 44.f, 8.f);
        AddRow(tabs, 4.f, Engine::TextAnchor::UpperLeft);
        Element& card = root.AddChild("Views");
        card.Stretch();
        card.SetPivot({0.5f, 1.f});
        card.SetAnchoredPosition({0.f, -4.f});
        card.SetSizeDelta({-16.f, -RollViewLayout::PANEL_FRAME});
        Veil(card, Slot::secondaryOnColorText, 0.06f, 10.f);
        card.AddComponent<Engine::RectMask>();
        Element& views = card.AddChild("Content");
        ScrollingContent(card, views);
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

// A button of the roll row on a veil: an icon, and a caption when one is given.
Engine::Button& AddRowButton(Element& row, const char* name, float minWidth, float width, const char* icon,
                             const Engine::LocalizedText* caption) {
    Element& root = row.AddChild(name);
    SizeInRow(root, minWidth, width, 52.f);
    auto& background = Veil(root, Slot::secondaryOnColorText, STRATEGY_VEIL, 8.f);
    auto& button = root.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    Element& iconElement = root.AddChild("Icon");
    const float iconSize = caption ? 22.f : 30.f;
    iconElement.SetAnchors({caption ? 0.f : 0.5f, 0.5f}, {caption ? 0.f : 0.5f, 0.5f});
    iconElement.SetPivot({caption ? 0.f : 0.5f, 0.5f});
    iconElement.SetAnchoredPosition({caption ? 8.f : 0.f, 0.f});
    iconElement.SetSizeDelta({iconSize, iconSize});
    auto& image = ThemedImage(iconElement, Slot::primaryColor);
    image.SetPicture(icon);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    if (caption) {
        Element& text = root.AddChild("Text");
        text.Stretch();
        text.SetPivot({0.f, 0.5f});
        text.SetAnchoredPosition({32.f, 0.f});
        text.SetSizeDelta({-36.f, 0.f});
        Engine::Label& label = ThemedLabel(text, 15.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center);
        LegibleOnVeil(label, STRATEGY_VEIL);
        label.SetRaycastTarget(false);
        AddBinder(label, *caption);
    }
    return button;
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
        // Three share the row; they narrow down to 96 on a small screen. The icon and the
        // name take the upper part, the reroll's odds the lower one across the whole button.
        SizeInRow(root, 96.f, 172.f, 70.f);
        auto& background = Veil(root, Slot::secondaryOnColorText, STRATEGY_VEIL, 8.f);
        auto& button = root.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&background);
        Element& iconElement = root.AddChild("Icon");
        Place(iconElement, 6.f, 6.f, 28.f, 28.f);
        auto& icon = ThemedImage(iconElement, Slot::primaryColor);
        icon.SetPreserveAspect(true);
        icon.SetRaycastTarget(false);
        Element& text = root.AddChild("Title");
        text.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        text.SetPivot({0.f, 0.f});
        text.SetAnchoredPosition({38.f, 2.f});
        text.SetSizeDelta({-42.f, 36.f});
        Engine::Label& title = ThemedLabel(text, 13.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Left);
        LegibleOnVeil(title, STRATEGY_VEIL);
        title.SetWrap(Engine::TextWrap::Wrap);
        title.SetRaycastTarget(false);
        auto& binder = text.AddComponent<Engine::LocalizeStringEvent>();
        binder.SetTarget(&title);
        Element& figuresElement = root.AddChild("Figures");
        figuresElement.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        figuresElement.SetPivot({0.5f, 1.f});
        figuresElement.SetAnchoredPosition({0.f, -3.f});
        figuresElement.SetSizeDelta({-10.f, -38.f});
        Engine::Label& figures =
            ThemedLabel(figuresElement, 12.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center);
        LegibleOnVeil(figures, STRATEGY_VEIL);
        figures.SetWrap(Engine::TextWrap::Wrap);
        figures.SetRaycastTarget(false);
        auto& view = root.AddComponent<RectangularStrategyView>();
        view._button = &button;
        view._image = &icon;
        view._title = &title;
        view._localizeTitle = &binder;
        view._figures = &figures;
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
        auto* dice = AddTitledSlider<LocalizedVyrSlider>(
            root, "Dice",
            [](Element& e) { CharacterStatSelection::PlaceInColumn(e, 0, 1, SLIDER_TOP, e.sizeDelta().y); }, 0.f,
            30.f, 5.f, txt.diceNumber());
        // The two short ranges share the row under it.
        auto* hunger = AddTitledSlider<LocalizedVyrSlider>(
            root, "Hunger", [](Element& e) { InColumn(0, SLIDER_TOP + SLIDER_ROW, e.sizeDelta().y)(e); }, 0.f, 5.f,
            1.f, txt.hungerDice());
        auto* difficulty = AddDifficultySlider(
            root, [](Element& e) { InColumn(1, SLIDER_TOP + SLIDER_ROW, e.sizeDelta().y)(e); });
        auto& view = root.AddComponent<SliderOptionView>();
        view._diceSlider = dice;
        view._hungerSlider = hunger;
        view._difficultySlider = difficulty;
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
        // "Tout remettre à zéro" takes two lines in a narrow column.
        caption->SetFontSize(16.f);
        caption->SetWrap(Engine::TextWrap::Wrap);
        auto& reset = resetElement.AddComponent<ResetAndFavoriteRollButton>();
        reset._resetButton = &resetButton;
        reset._resetButtonText = &AddBinder(*caption, txt.resetAllValues());

        // The pool as a sum, under the fields, in two lines at the most.
        const float sumTop = FIELDS_TOP + 3.f * FIELD_ROW;
        Element& sum = root.AddChild("PoolSum");
        Row(sum, sumTop, POOL_SUM_HEIGHT, 12.f);
        Engine::Label& sumLabel = ThemedLabel(sum, 15.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Left);
        sumLabel.SetWrap(Engine::TextWrap::Wrap);

        const float slidersTop = sumTop + POOL_SUM_HEIGHT + 6.f;
        auto* hunger = AddTitledSlider<VyrUI::UIElements::LocalizedVyrSlider>(
            root, "Hunger", [&](Element& e) { InColumn(0, slidersTop, e.sizeDelta().y)(e); }, 0.f, 5.f, 1.f,
            txt.hungerDice());
        auto* dice = AddTitledSlider<VyrUI::UIElements::VyrSliderWithTitle>(
            root, "Dice", [&](Element& e) { InColumn(1, slidersTop, e.sizeDelta().y)(e); }, 0.f, 30.f, 0.f);
        // Beside the hunger slider; the view moves it under it when the dice slider is shown.
        auto* difficulty =
            AddDifficultySlider(root, [&](Element& e) { InColumn(1, slidersTop, e.sizeDelta().y)(e); });

        auto& view = root.AddComponent<CharacterOptionView>();
        view._characterStatSelection = selection;
        view._resetAndFavorite = &reset;
        view._hungerSlider = hunger;
        view._normalSlider = dice;
        view._difficultySlider = difficulty;
        view._poolSum = &sumLabel;
        if (dice) view._diceNumberTitle = dice->_title;
    });
}

Element& BuildSimple2DDiceScene(Element& parent) {
    return Engine::Instantiate(parent, "Simple2DDiceScene", [](Element& root) {
        // Fills the view container; the shell's themed background shows through.
        root.Stretch();
        Element& panelElement = BuildSliderOptionPanel(root);

        // The dice scroll inside their area when even the smallest cells do not fit it.
        Element& diceArea = root.AddChild("DiceArea");
        diceArea.AddComponent<Engine::Image>().SetColor(Color::Clear());
        diceArea.AddComponent<Engine::RectMask>();
        Element& dice = diceArea.AddChild("Dices");
        ScrollingContent(diceArea, dice);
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
        // The outcome in the main font: display faces are hard to read at this size. A long
        // one takes a second line.
        Engine::Label& readingLabel =
            ThemedLabel(reading, 22.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center);
        readingLabel.SetFontWeight(Engine::FontWeight::Bold);
        readingLabel.SetWrap(Engine::TextWrap::Wrap);

        // The pool's odds under the panel; a tap folds them.
        Element& oddsElement = root.AddChild("Odds");
        Engine::Label& oddsLabel = VeiledTextButton(oddsElement, 13.f, Engine::HorizontalAlignment::Left);
        // The best reroll over the strategies; a tap picks its dice.
        Element& adviceElement = root.AddChild("Advice");
        Engine::Label& adviceLabel = VeiledTextButton(adviceElement, 13.f, Engine::HorizontalAlignment::Center);
        adviceElement.SetActive(false);

        Element& strategies = root.AddChild("Strategies");
        AddRow(strategies, 6.f, Engine::TextAnchor::MiddleCenter);

        Element& rollRow = root.AddChild("RollRow");
        AddRow(rollRow, 8.f, Engine::TextAnchor::MiddleCenter);
        Element& rollElement = rollRow.AddChild("Roll");
        SizeInRow(rollElement, 120.f, 300.f, 52.f);
        Engine::Label* caption = nullptr;
        Engine::Button& rollButton = ThemedTextButton(rollElement, caption);
        // Beside the roll button while dice are picked for a reroll.
        Element& clearElement = rollRow.AddChild("Clear");
        SizeInRow(clearElement, 80.f, 120.f, 52.f);
        auto& clearBackground = Veil(clearElement, Slot::secondaryOnColorText, STRATEGY_VEIL, 8.f);
        auto& clearButton = clearElement.AddComponent<Engine::Button>();
        clearButton.SetTargetGraphic(&clearBackground);
        Element& clearText = clearElement.AddChild("Text");
        clearText.Stretch();
        Engine::Label& clearCaption =
            ThemedLabel(clearText, 16.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center);
        LegibleOnVeil(clearCaption, STRATEGY_VEIL);
        AddBinder(clearCaption, ApplicationManager::txt().clearSelection());
        clearElement.SetActive(false);
        // The rouse check first, the history last: the roll button keeps the middle.
        Engine::Button& rouseButton =
            AddRowButton(rollRow, "Rouse", 72.f, 112.f, "pictures/icons/rouse.svg", &ApplicationManager::txt().rouseCheck());
        rouseButton.element().SetSiblingIndex(0);
        Engine::Button& historyButton = AddRowButton(rollRow, "History", 48.f, 56.f, "pictures/icons/history.svg", nullptr);

        auto& layout = root.AddComponent<RollViewLayout>();
        layout._optionPanel = panelElement.GetComponent<SliderOptionPanel>();
        layout._optionContent = panelElement.Find("Views/Content");
        layout._diceArea = &diceArea;
        layout._dice = &dice;
        layout._diceGrid = &grid;
        layout._poolLabel = &pool;
        layout._reading = &readingLabel;
        layout._odds = &oddsLabel;
        layout._advice = &adviceLabel;
        layout._strategies = &strategies;
        layout._roll = &rollRow;
        layout.Fit(root.rect().size(), 0);

        auto& roller = root.AddComponent<Simple2DDiceRoller>();
        auto& scene = root.AddComponent<Simple2DDiceScene>();
        scene._simple2DDiceRoller = &roller;
        scene._optionPanel = panelElement.GetComponent<SliderOptionPanel>();
        scene._diceParent = &dice;
        scene._strategyParent = &strategies;
        scene._rollDices = &rollButton;
        scene._rollCaption = caption;
        scene._clearSelection = &clearButton;
        scene._resultText = &readingLabel;
        scene._poolLabel = &poolLabel;
        scene._oddsButton = oddsElement.GetComponent<Engine::Button>();
        scene._oddsText = &oddsLabel;
        scene._adviceButton = adviceElement.GetComponent<Engine::Button>();
        scene._adviceText = &adviceLabel;
        scene._layout = &layout;
        scene._simple2DV5NormalDicePrefab = BuildSimple2DV5NormalDice;
        scene._simple2DV5HungerDicePrefab = BuildSimple2DV5HungerDice;
        scene._v5StrategyButtonPrefab = BuildRectangularStrategyView;

        auto& rouse = root.AddComponent<RouseCheckButton>();
        rouse._button = &rouseButton;
        rouse._optionPanel = panelElement.GetComponent<SliderOptionPanel>();
        root.AddComponent<RollHistoryPanel>()._button = &historyButton;
        root.AddComponent<RollKeyboard>()._scene = &scene;
    });
}

}  // namespace NoctavisTools
