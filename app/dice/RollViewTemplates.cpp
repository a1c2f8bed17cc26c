#include "app/dice/RollViewTemplates.h"

#include <string>
#include <type_traits>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/RollAssets.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "app/dice/TabView.h"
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

constexpr Color BACKGROUND{0.07f, 0.05f, 0.06f, 1.f};
constexpr Color PANEL{0.11f, 0.08f, 0.09f, 1.f};
constexpr Color ACCENT{0.55f, 0.08f, 0.12f, 1.f};
constexpr Color ACCENT_DARK{0.3f, 0.06f, 0.08f, 1.f};
constexpr Color TEXT{0.93f, 0.9f, 0.9f, 1.f};

constexpr float SCREEN_WIDTH = 540.f;
constexpr float DICE_CELL = 54.f;
constexpr float DICE_SPACING = 6.f;

// Top-left corner at (x, y) of the parent, w × h.
void Place(Element& e, float x, float y, float w, float h) {
    e.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition({x, y});
    e.SetSizeDelta({w, h});
}

Engine::Label& AddLabel(Element& e, float size, const Color& color, Engine::HorizontalAlignment align) {
    auto& label = e.AddComponent<Engine::Label>();
    label.SetFontSize(size);
    label.SetAlignment(align, Engine::VerticalAlignment::Middle);
    label.SetWrap(Engine::TextWrap::Ellipsis);
    label.SetColor(color);
    return label;
}

Engine::LocalizeStringEvent& AddBinder(Engine::Label& label, const Engine::LocalizedText& text) {
    auto& binder = label.element().AddComponent<Engine::LocalizeStringEvent>();
    binder.SetTarget(&label);
    binder.SetStringReference(text);
    return binder;
}

Engine::ColorBlock TabColors(const Color& normal) {
    Engine::ColorBlock colors;
    colors.normalColor = normal;
    colors.highlightedColor = normal;
    colors.selectedColor = normal;
    colors.fadeDuration = 0.f;
    return colors;
}

// A rounded button with a centred caption.
Engine::Button& AddTextButton(Element& e, Engine::Label*& caption) {
    auto& background = e.AddComponent<Engine::Image>();
    background.SetColor(ACCENT);
    background.SetCornerRadius(8.f);
    auto& button = e.AddComponent<Engine::Button>();
    Element& text = e.AddChild("Text");
    text.Stretch();
    caption = &AddLabel(text, 18.f, TEXT, Engine::HorizontalAlignment::Center);
    caption->SetFontWeight(Engine::FontWeight::SemiBold);
    return button;
}

// A titled slider of the widget library at (x, y), w wide, with its range and value; a
// localised one's title follows `title`, a plain one's is set by its view.
template <class T>
T* AddTitledSlider(Element& parent, const char* name, float x, float y, float w, float min, float max, float value,
                   const Engine::LocalizedText& title = {}) {
    constexpr bool LOCALIZED = std::is_same_v<T, VyrUI::UIElements::LocalizedVyrSlider>;
    Element& made = LOCALIZED ? VyrUI::UIElements::BuildLocalizedVyrSlider(parent, name)
                              : VyrUI::UIElements::BuildVyrSliderWithTitle(parent, name);
    Place(made, x, y, w, made.sizeDelta().y);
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

Element& BuildTab(Element& parent, const char* name, bool deletable) {
    return Engine::Instantiate(parent, name, [&](Element& root) {
        SizeInRow(root, deletable ? 72.f : 64.f, deletable ? 150.f : 120.f, 44.f);
        auto& background = root.AddComponent<Engine::Image>();
        background.SetColor(Color::White());
        background.SetCornerRadius(6.f);
        auto& button = root.AddComponent<Engine::Button>();
        Element& text = root.AddChild("Title");
        text.Stretch();
        text.SetPivot({0.f, 0.5f});
        text.SetAnchoredPosition({8.f, 0.f});
        text.SetSizeDelta({deletable ? -44.f : -16.f, 0.f});
        Engine::Label& title = AddLabel(text, 16.f, TEXT, Engine::HorizontalAlignment::Center);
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
            auto& icon = close.AddComponent<Engine::Image>();
            icon.SetPicture("pictures/icons/close.svg");
            icon.SetColor(TEXT);
            deletableTab._deleteButton = &close.AddComponent<Engine::Button>();
            tab = &deletableTab;
        } else {
            tab = &root.AddComponent<LocalizedTabView>();
        }
        tab->_title = &title;
        tab->_clickButton = &button;
        tab->_localizeTitle = &binder;
        tab->_activeTabColor = TabColors(ACCENT);
        tab->_inactiveTabColor = TabColors(ACCENT_DARK);
    });
}

Engine::Element& BuildSliderOptionPanel(Element& parent) {
    return Engine::Instantiate(parent, "OptionPanel", [](Element& root) {
        Place(root, 0.f, 0.f, SCREEN_WIDTH, 384.f);
        Element& tabs = root.AddChild("Tabs");
        Place(tabs, 8.f, 4.f, SCREEN_WIDTH - 16.f, 44.f);
        auto& row = tabs.AddComponent<Engine::HorizontalLayoutGroup>();
        row.SetSpacing(4.f);
        row.SetChildForceExpand(false, false);
        row.SetChildControlSize(true, true);
        Element& views = root.AddChild("Views");
        Place(views, 0.f, 52.f, SCREEN_WIDTH, 332.f);
        auto& background = views.AddComponent<Engine::Image>();
        background.SetColor(PANEL);
        // The fixed last element of the view container: a rule under the views.
        Element& rule = views.AddChild("Rule");
        Place(rule, 0.f, 330.f, SCREEN_WIDTH, 2.f);
        rule.AddComponent<Engine::Image>().SetColor(ACCENT);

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
        root.SetSizeDelta({172.f, 56.f});
        auto& background = root.AddComponent<Engine::Image>();
        background.SetColor(ACCENT_DARK);
        background.SetCornerRadius(8.f);
        background.SetOutline(ACCENT, 1.f);
        auto& button = root.AddComponent<Engine::Button>();
        Element& iconElement = root.AddChild("Icon");
        Place(iconElement, 8.f, 10.f, 36.f, 36.f);
        auto& icon = iconElement.AddComponent<Engine::Image>();
        icon.SetColor(TEXT);
        icon.SetRaycastTarget(false);
        Element& text = root.AddChild("Title");
        Place(text, 50.f, 0.f, 118.f, 56.f);
        Engine::Label& title = AddLabel(text, 14.f, TEXT, Engine::HorizontalAlignment::Left);
        title.SetWrap(Engine::TextWrap::Wrap);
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
        auto& background = root.AddComponent<Engine::Image>();
        background.SetColor(ACCENT_DARK);
        background.SetCornerRadius(6.f);
        root.AddComponent<Engine::Button>();
        Element& iconElement = root.AddChild("Icon");
        iconElement.SetSizeDelta({28.f, 28.f});
        auto& icon = iconElement.AddComponent<Engine::Image>();
        icon.SetPicture("pictures/icons/add.svg");
        icon.SetColor(TEXT);
        icon.SetRaycastTarget(false);
    });
}

Element& BuildSliderOptionView(Element& parent) {
    return Engine::Instantiate(parent, "SliderOptionView", [](Element& root) {
        root.Stretch();
        using VyrUI::UIElements::LocalizedVyrSlider;
        auto* dice = AddTitledSlider<LocalizedVyrSlider>(root, "Dice", 24.f, 40.f, SCREEN_WIDTH - 48.f, 0.f, 30.f, 5.f,
                                                         UITexts().diceNumber());
        auto* hunger = AddTitledSlider<LocalizedVyrSlider>(root, "Hunger", 24.f, 130.f, SCREEN_WIDTH - 48.f, 0.f, 5.f,
                                                           1.f, UITexts().hungerDice());
        auto& view = root.AddComponent<SliderOptionView>();
        view._diceSlider = dice;
        view._hungerSlider = hunger;
    });
}

Element& BuildCharacterOptionView(Element& parent) {
    return Engine::Instantiate(parent, "CharacterOptionView", [](Element& root) {
        root.Stretch();
        using Dropdown = CharacterStatSelection::Dropdown;
        auto& selection = root.AddComponent<CharacterStatSelection>();
        const float left = 12.f, right = 278.f, width = 250.f;
        auto field = [&](const char* name, float x, float y) {
            Element& made = VyrUI::UIElements::BuildLocalizedVyrDropDownPopup(root, name);
            Place(made, x, y, width, 72.f);
            return made.GetComponent<Dropdown>();
        };
        selection._attributesDropdown = field("Attribute", left, 4.f);
        selection._skillsDropdown = field("Skill", right, 4.f);
        selection._disciplinesDropdown = field("Discipline", left, 80.f);
        selection._backgroundsDropdown = field("Advantage", right, 80.f);
        selection._situationalDropdown = field("Situational", left, 156.f);

        Element& resetElement = root.AddChild("ResetAndFavorite");
        Place(resetElement, right, 184.f, width, 44.f);
        Engine::Label* caption = nullptr;
        Engine::Button& resetButton = AddTextButton(resetElement, caption);
        auto& reset = resetElement.AddComponent<ResetAndFavoriteRollButton>();
        reset._resetButton = &resetButton;
        reset._resetButtonText = &AddBinder(*caption, UITexts().resetAllValues());

        auto* hunger = AddTitledSlider<VyrUI::UIElements::LocalizedVyrSlider>(root, "Hunger", left, 240.f, width, 0.f,
                                                                              5.f, 1.f, UITexts().hungerDice());
        auto* dice = AddTitledSlider<VyrUI::UIElements::VyrSliderWithTitle>(root, "Dice", right, 240.f, width, 0.f,
                                                                           30.f, 0.f);

        auto& view = root.AddComponent<CharacterOptionView>();
        view._characterStatSelection = &selection;
        view._resetAndFavorite = &reset;
        view._hungerSlider = hunger;
        view._normalSlider = dice;
        if (dice) view._diceNumberTitle = dice->_title;
    });
}

Element& BuildSimple2DDiceScene(Element& parent) {
    return Engine::Instantiate(parent, "Simple2DDiceScene", [](Element& root) {
        root.Stretch();
        root.AddComponent<Engine::Image>().SetColor(BACKGROUND);
        Element& panelElement = BuildSliderOptionPanel(root);

        Element& dice = root.AddChild("Dices");
        Place(dice, 0.f, 392.f, SCREEN_WIDTH, 6.f * (DICE_CELL + DICE_SPACING));
        auto& grid = dice.AddComponent<Engine::GridLayoutGroup>();
        grid.SetCellSize({DICE_CELL, DICE_CELL});
        grid.SetSpacing({DICE_SPACING, DICE_SPACING});
        grid.SetPadding({3.f, 3.f, 3.f, 3.f});
        grid.SetChildAlignment(Engine::TextAnchor::UpperCenter);

        Element& pool = root.AddChild("PoolLabel");
        Place(pool, 0.f, 752.f, SCREEN_WIDTH, 20.f);
        Engine::Label& poolLabel = AddLabel(pool, 14.f, TEXT, Engine::HorizontalAlignment::Center);
        pool.SetActive(false);

        Element& reading = root.AddChild("Reading");
        Place(reading, 0.f, 774.f, SCREEN_WIDTH, 40.f);
        Engine::Label& readingLabel = AddLabel(reading, 20.f, TEXT, Engine::HorizontalAlignment::Center);
        readingLabel.SetFontWeight(Engine::FontWeight::Bold);

        Element& strategies = root.AddChild("Strategies");
        Place(strategies, 6.f, 822.f, SCREEN_WIDTH - 12.f, 58.f);
        auto& row = strategies.AddComponent<Engine::HorizontalLayoutGroup>();
        row.SetSpacing(6.f);
        row.SetChildForceExpand(false, false);
        row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);

        Element& rollElement = root.AddChild("Roll");
        Place(rollElement, 120.f, 890.f, SCREEN_WIDTH - 240.f, 56.f);
        Engine::Label* caption = nullptr;
        Engine::Button& rollButton = AddTextButton(rollElement, caption);
        AddBinder(*caption, UITexts().roll());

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
