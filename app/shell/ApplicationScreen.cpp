/*
 * Builds the app's element tree from code: service object, background, view container, side panel,
 * top bar and popups, plus the option, about and placeholder views. BuildApplicationScreen is the
 * entry point and creates the parts in a fixed order, because the order decides both what is ready
 * when a part needs it and what is drawn on top. The Build functions add components and then fill
 * their public fields, which is how the parts learn of one another. Rows that are made later, such
 * as scene buttons and language rows, are passed on as templates.
 */
#include "app/shell/ApplicationScreen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/dice/SoundButtonView.h"
#include "app/dice/SoundManager.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/ApplicationTopPanel.h"
#include "app/shell/EmptyView.h"
#include "app/shell/NoctavisSceneButton.h"
#include "app/shell/NoctavisVyrSidePanel.h"
#include "app/shell/OptionScene.h"
#include "app/shell/ViewWindowTitle.h"
#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ApplyTwoColorToImageShader.h"
#include "app/themes/ThemePopups.h"
#include "app/themes/ThemeVyrButtonLanguage.h"
#include "app/themes/ThemedParts.h"
#include "engine/core/Screen.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/UIElements/WidgetTemplates.h"

namespace NoctavisTools {

namespace {

using Engine::Element;
using Engine::Vector2;
using Slot = ThemeData::ThemeDataColor;
using Police = ThemeData::ThemeDataPolice;
using View = BaseView::NoctavisView;

// Shared by the bar itself, the panel's header and the height taken off the view container, so the
// three stay aligned when it changes.
constexpr float TOP_BAR_HEIGHT = 64.f;
// The widest the panel gets. A screen 360 wide gives 360 - 56 = 304, one 400 wide gives 344 and is
// cut to 336, and one 280 wide gives 224 and is raised to 240, which leaves 40 beside it.
constexpr float PANEL_WIDTH = 336.f;
// What the open panel leaves of the screen beside it: a touch target that closes it.
constexpr float PANEL_MARGIN = 56.f;
// Also enters the panel's closed position, so a larger blur moves the closed panel further out.
constexpr float SHADOW_BLUR = 20.f;
// Both minimum and preferred height of a drawer row; the icon's top offset is worked out from it
// too.
constexpr float SCENE_ROW_HEIGHT = 52.f;
// Taken off the button column as well as given to the foot, so the two cannot overlap.
constexpr float VERSION_HEIGHT = 48.f;
constexpr float EMBLEM_SIZE = 160.f;
constexpr float LANGUAGE_ROW_HEIGHT = 56.f;
constexpr float MOTION_TOGGLE_INSET = 20.f;  // the switch lines up with the rows' names

// A child anchored at the top-left corner of its parent.
Element& TopLeft(Element& parent, const char* name, Vector2 position, Vector2 size) {
    Element& e = parent.AddChild(name);
    // Anchors run from 0 at the left and top to 1 at the right and bottom, so a positive y offset
    // moves an element down and a negative one lifts it.
    e.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition(position);
    e.SetSizeDelta(size);
    return e;
}

// A child spanning its parent's width, `top` below its top edge, `height` tall.
Element& Row(Element& parent, const char* name, float top, float height, float inset = 0.f) {
    Element& e = parent.AddChild(name);
    // Anchored to both side edges, so the size's x is a difference from the parent's width and not
    // a width of its own.
    e.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    e.SetPivot({0.5f, 0.f});
    e.SetAnchoredPosition({0.f, top});
    // The inset is taken from both sides: with 16 in a parent 336 wide the row is 304 wide and
    // stays centred by its pivot.
    e.SetSizeDelta({-2.f * inset, height});
    return e;
}

// Covers the whole parent. Callers shrink the result with a negative size, half of which comes off
// each side, and then shift it to make the margins uneven.
Element& Filled(Element& parent, const char* name) {
    Element& e = parent.AddChild(name);
    e.Stretch();
    return e;
}

// An icon tinted by a theme slot that keeps its proportions. It takes no input itself, so a tap on
// it reaches the surface behind, which is what the buttons here rely on.
Engine::Image& ThemedIcon(Element& e, std::string_view picture, Slot slot) {
    auto& image = ThemedImage(e, slot);
    image.SetPicture(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Ties the element's text to a catalogue entry instead of setting a fixed string, so it follows a
// change of language.
Engine::LocalizeStringEvent& Bind(Element& e, const Engine::LocalizedText& text) {
    auto& binder = e.AddComponent<Engine::LocalizeStringEvent>();
    binder.SetStringReference(text);
    return binder;
}

// An icon button without a background, the icon tinted by the slot.
Engine::Button& IconButton(Element& e, const char* picture, Slot slot) {
    // The invisible image is the surface that takes the tap, since the icon lets input through;
    // without it the button would have nothing to be hit on.
    auto& hit = e.AddComponent<Engine::Image>();
    hit.SetColor(Engine::Color::Clear());
    auto& button = e.AddComponent<Engine::Button>();
    Element& icon = e.AddChild("Icon");
    icon.Stretch();
    // 6 smaller on each side than the button: a 48 button shows a 36 icon, which keeps the touch
    // area larger than the picture.
    icon.SetSizeDelta({-12.f, -12.f});
    button.SetTargetGraphic(&ThemedIcon(icon, picture, slot));
    return button;
}

// A drawer row: the view's icon and name in the panel's text colour on the panel itself,
// a faint veil while touched, and a highlight with an accent bar on the view shown.
Element& BuildSceneButton(Element& parent) {
    return Engine::Instantiate(parent, "SceneButton", [](Element& root) {
        auto& layout = root.AddComponent<Engine::LayoutElement>();
        layout.SetMinHeight(SCENE_ROW_HEIGHT);
        layout.SetPreferredHeight(SCENE_ROW_HEIGHT);
        // The veil has two jobs: it is the row's touch surface and the graphic that the button's
        // colour states act on.
        auto& veil = Veil(root, Slot::secondaryOnColorText, 0.16f, 12.f);
        auto& button = root.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&veil);
        button.SetColors(VeilColors());

        // Added before the icon and the text so that the highlight lies beneath them. Its images
        // take no input, which leaves the row's veil to receive the tap.
        Element& marker = Filled(root, "Marker");
        Veil(marker, Slot::secondaryOnColorText, 0.1f, 12.f).SetRaycastTarget(false);
        Element& bar = marker.AddChild("Accent");
        bar.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        bar.SetPivot({0.f, 0.5f});
        bar.SetSizeDelta({4.f, 28.f});
        auto& accent = ThemedImage(bar, Slot::primaryColor);
        accent.SetCornerRadius(2.f);
        accent.SetRaycastTarget(false);
        // Starts hidden; the scene button gets a handle to it below.
        marker.SetActive(false);

        // Centres the 28 tall icon in the row: (52 - 28) / 2 = 12 above and below.
        const float iconTop = (SCENE_ROW_HEIGHT - 28.f) / 2.f;
        Element& icon = TopLeft(root, "Icon", {16.f, iconTop}, {28.f, 28.f});
        auto& iconImage = ThemedIcon(icon, "pictures/icons/menu.svg", Slot::secondaryOnColorText);
        Element& text = Filled(root, "Text");
        // Shifting by 32 and narrowing by 64 puts all of the margin on the left: the text starts
        // at 64, which is 20 past the icon's right edge at 44, and runs to the row's right edge.
        text.SetAnchoredPosition({32.f, 0.f});
        text.SetSizeDelta({-(56.f + 8.f), 0.f});
        ThemedLabel(text, 19.f, Slot::secondaryOnColorText).SetRaycastTarget(false);
        auto& binder = text.AddComponent<Engine::LocalizeStringEvent>();
        auto& scene = root.AddComponent<NoctavisSceneButton>();
        scene._button = button;
        scene._text = binder;
        scene._icon = iconImage;
        scene._marker = marker;
    });
}

// Builds the drawer and its dimming overlay under one holder. The overlay comes first so that the
// panel is drawn over it, and the controls made along the way are handed to the
// NoctavisVyrSidePanel at the end.
void BuildSidePanel(Element& screen, const ApplicationScreenOptions& options) {
    Element& holder = Filled(screen, "SidePanel");
    Element& overlay = Filled(holder, "CloseOverview");
    overlay.AddComponent<Engine::Image>().SetColor({0.f, 0.f, 0.f, 0.6f});
    auto& overlayButton = overlay.AddComponent<Engine::Button>();
    // The button has no graphic states of its own, so the dimming keeps its shade while it is
    // touched.
    overlayButton.SetTransition(Engine::Transition::None);

    // Narrow screens keep a strip of the overlay to tap beside the panel.
    const float width = Engine::Screen::width() > 0.f
                            ? std::clamp(Engine::Screen::width() - PANEL_MARGIN, 240.f, PANEL_WIDTH)
                            : PANEL_WIDTH;
    // Fixed to the left edge over the full height, with the pivot on that edge too, so an x
    // position of 0 is fully open and negative values slide it out to the left.
    Element& panel = holder.AddChild("Panel");
    panel.SetAnchors({0.f, 0.f}, {0.f, 1.f});
    panel.SetPivot({0.f, 0.5f});
    panel.SetSizeDelta({width, 0.f});
    // A soft shadow cast to the right; its own fill lies hidden under the background.
    Element& shadow = Filled(panel, "DropShadow");
    auto& shadowImage = shadow.AddComponent<Engine::Image>();
    shadowImage.SetColor(Engine::Color::Black());
    // The shadow is moved 20 / 4 = 5 to the right, towards the uncovered part of the screen.
    shadowImage.SetShadow({0.f, 0.f, 0.f, 0.55f}, SHADOW_BLUR, {SHADOW_BLUR / 4.f, 0.f});
    shadowImage.SetRaycastTarget(false);

    // Comes after the shadow so that it covers the shadow's black fill, and before the header,
    // buttons and foot so that they stay visible.
    Element& background = Filled(panel, "Background");
    background.AddComponent<Engine::Image>().SetPicture("pictures/ui/two_tone_background.svg");
    auto& backgroundTheme = background.AddComponent<ApplyTwoColorToImageShader>();
    backgroundTheme._main = Slot::secondaryColorLight;
    backgroundTheme._secondary = Slot::secondaryColorDark;

    Element& header = Row(panel, "Header", 0.f, TOP_BAR_HEIGHT);
    header.AddComponent<Engine::Image>().SetPicture("pictures/ui/two_tone_title.svg");
    header.AddComponent<ApplyColorAndDerivateToImageShader>()._color = Slot::primaryColor;
    Element& name = Row(header, "Name", 0.f, TOP_BAR_HEIGHT, 16.f);
    ThemedLabel(name, 26.f, Slot::primaryOnColorText, Engine::HorizontalAlignment::Left, Police::Title).SetText(
        std::string(Engine::Application::productName()));
    Element& close = header.AddChild("CloseButton");
    close.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    close.SetPivot({1.f, 0.5f});
    // 8 in from the right edge and 2 above the middle; the sound button in the top bar uses the
    // same offsets and size, so both stand at the same height.
    close.SetAnchoredPosition({-8.f, -2.f});
    close.SetSizeDelta({48.f, 48.f});
    auto& closeButton = IconButton(close, "pictures/icons/close.svg", Slot::primaryOnColorText);

    Element& buttons = Filled(panel, "SceneButtons");
    // Leaves the header free above and the foot below. In a panel 800 tall the column is 800 - 112
    // = 688 tall and moved down by (64 - 48) / 2 = 8, so it spans 64 to 752.
    buttons.SetAnchoredPosition({0.f, (TOP_BAR_HEIGHT - VERSION_HEIGHT) / 2.f});
    buttons.SetSizeDelta({0.f, -(TOP_BAR_HEIGHT + VERSION_HEIGHT)});
    auto& column = buttons.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetPadding({8.f, 8.f, 16.f, 8.f});
    column.SetSpacing(4.f);
    column.SetChildControlSize(true, true);
    // Rows are stretched to the column's width but not in height, so they keep their 52 and the
    // spare height is left to the spacer.
    column.SetChildForceExpand(true, false);
    // Takes up the height the rows leave over. The side panel receives it too, as the rows are
    // added to the same column later.
    Element& spacer = buttons.AddChild("BottomSpace");
    spacer.AddComponent<Engine::LayoutElement>().SetFlexibleHeight(1.f);

    // The version at the foot, under a faint rule.
    Element& foot = panel.AddChild("Foot");
    foot.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    foot.SetPivot({0.5f, 1.f});
    foot.SetSizeDelta({0.f, VERSION_HEIGHT});
    Element& rule = Row(foot, "Rule", 0.f, 1.f, 16.f);
    Veil(rule, Slot::secondaryOnColorText, 0.18f, 0.f).SetRaycastTarget(false);
    // Starts 1 down and is 1 shorter than the foot, which keeps it clear of the rule.
    Element& version = Row(foot, "Version", 1.f, VERSION_HEIGHT - 1.f, 16.f);
    auto& versionLabel = ThemedLabel(version, 15.f, Slot::secondaryOnColorText);

    auto& side = holder.AddComponent<NoctavisVyrSidePanel>();
    side._closeOverview = overlayButton;
    side._closeButton = closeButton;
    side._panel = panel;
    side._dropShadow = shadow;
    side._animationTime = options.sidePanelAnimationTime;
    side._openPosition = 0.f;
    // Built from the actual width and not from PANEL_WIDTH: at 336 the closed position is -(336 +
    // 40) = -376, at 304 it is -344.
    side._closePosition = -(width + 2.f * SHADOW_BLUR);  // the shadow off screen too
    side._sceneButtonsParent = buttons;
    // No scene row is built here. The side panel gets the template, the list of views and the
    // parent to put the rows in.
    side._noctavisSceneButtonPrefab = BuildSceneButton;
    side._buttonsToSpawn = SidePanelViews();
    side._sideBarBottomSpace = spacer;
    side._appVersionText = versionLabel;
}

// Fills the slot reserved under the side panel. It needs the panel and the sound service to exist
// already, because the menu button is wired to the one and the sound button's view is handed to
// the other.
void BuildTopBar(Element& screen, NoctavisVyrSidePanel& side, SoundManager& sound) {
    Element& bar = Row(screen, "TopBar", 0.f, TOP_BAR_HEIGHT);
    bar.AddComponent<Engine::Image>().SetPicture("pictures/ui/two_tone_title.svg");
    bar.AddComponent<ApplyColorAndDerivateToImageShader>()._color = Slot::primaryColor;
    Element& menu = TopLeft(bar, "Menu", {8.f, 6.f}, {52.f, 52.f});
    auto& menuButton = IconButton(menu, "pictures/icons/menu.svg", Slot::primaryOnColorText);
    // The inset of 72 on both sides keeps the centred name in the true middle and clear of the
    // menu button, which ends at 60, and of the sound button, which ends 56 from the right.
    Element& name = Row(bar, "Name", 0.f, TOP_BAR_HEIGHT, 72.f);
    ThemedLabel(name, 26.f, Slot::primaryOnColorText, Engine::HorizontalAlignment::Center, Police::Title)
        .SetText(std::string(Engine::Application::productName()));

    Element& soundButton = BuildSoundButtonView(bar);
    soundButton.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    soundButton.SetPivot({1.f, 0.5f});
    soundButton.SetAnchoredPosition({-8.f, -2.f});
    soundButton.SetSizeDelta({48.f, 48.f});
    soundButton.AddComponent<ApplyColorToImage>()._color = Slot::primaryOnColorText;
    // The sound service sits on the root object and its button in this bar, so this assignment is
    // what joins them.
    sound._soundButtionView = soundButton.GetComponent<SoundButtonView>();

    auto& top = bar.AddComponent<ApplicationTopPanel>();
    top._openPanel = menuButton;
    top._vyrSidePanel = &side;
}

// A language row: its name in the view's text colour on a faint card; the selected one is
// lettered in the title font and ticked. The tick is the button's graphic, so the colour
// sets show it (selected), hide it (not selected) and hint it while touched.
Element& BuildLanguageButton(Element& parent) {
    return Engine::Instantiate(parent, "LanguageButton", [](Element& root) {
        auto& layout = root.AddComponent<Engine::LayoutElement>();
        layout.SetMinHeight(LANGUAGE_ROW_HEIGHT);
        layout.SetPreferredHeight(LANGUAGE_ROW_HEIGHT);
        Veil(root, Slot::secondaryOnColorText, 0.08f, 12.f);
        Element& tick = root.AddChild("Tick");
        tick.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
        tick.SetPivot({1.f, 0.5f});
        tick.SetAnchoredPosition({-16.f, 0.f});
        tick.SetSizeDelta({28.f, 28.f});
        // Takes no input, although it is the button's graphic: a tap is received by the card
        // behind it, anywhere on the row.
        auto& tickImage = ThemedIcon(tick, "pictures/icons/tick.svg", Slot::secondaryOnColorText);
        auto& button = root.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&tickImage);
        Element& text = Filled(root, "Text");
        constexpr float left = 20.f, right = 16.f + 28.f + 16.f;  // clear of the tick
        // In a row 300 wide the text is 300 - 80 = 220 wide and moved by (20 - 60) / 2 = -20, so
        // it spans 20 to 240. The tick spans 256 to 284, which leaves a gap of 16.
        text.SetAnchoredPosition({(left - right) / 2.f, 0.f});
        text.SetSizeDelta({-(left + right), 0.f});
        auto& label = ThemedLabel(text, 21.f, Slot::secondaryOnColorText);
        label.SetRaycastTarget(false);
        auto& language = root.AddComponent<ThemeVyrButtonLanguage>();
        language._button = button;
        language._text = label;
        language._themeTotext = text.GetComponent<ApplyThemeToText>();
        // Starts from the shared veil colours and replaces two of them: the tick appears at a
        // quarter strength when highlighted and at 0.45 when pressed, weaker than a selected one.
        language._normalColor = VeilColors();
        language._normalColor.highlightedColor = {1.f, 1.f, 1.f, 0.25f};
        language._normalColor.pressedColor = {1.f, 1.f, 1.f, 0.45f};
        // Starts from the engine's default colours, not from the veil set, so the tick of the
        // selected language stays visible at rest.
        language._selectedColor = Engine::ColorBlock{};
        language._selectedColor.fadeDuration = 0.08f;
    });
}

// The reduced-motion switch under the language rows, on a card and lettered like them.
Element& BuildMotionToggle(Element& parent) {
    return Engine::Instantiate(parent, "ReducedMotionRow", [](Element& root) {
        auto& layout = root.AddComponent<Engine::LayoutElement>();
        layout.SetMinHeight(LANGUAGE_ROW_HEIGHT);
        layout.SetPreferredHeight(LANGUAGE_ROW_HEIGHT);
        // The card is decoration here, unlike in a language row: the toggle laid over it receives
        // the input.
        Veil(root, Slot::secondaryOnColorText, 0.08f, 12.f).SetRaycastTarget(false);
        Element& toggle = VyrUI::UIElements::BuildLocalizedVyrToggle(root, "ReducedMotion");
        toggle.Stretch();  // the whole card takes the tap and wears the focus ring
        ThemeWidget(toggle);
        // The box in the views' text colour, faint, so that it shows on every theme.
        if (Element* box = toggle.Find("Box")) {
            // Replaces the position the toggle's template gave the box. The parts are looked up by
            // name, and one that is not found keeps the template's look.
            box->SetAnchoredPosition({MOTION_TOGGLE_INSET, 0.f});
            auto& tint = box->AddComponent<ApplyColorAlphaToImage>();
            tint._color = Slot::secondaryOnColorText;
            tint._alpha = 0.3f;
        }
        if (Element* title = toggle.Find("Title")) {
            // Adjusts the template's own offset and size instead of replacing them, so whatever
            // room it leaves for the box is kept.
            title->SetAnchoredPosition(title->anchoredPosition() + Engine::Vector2{MOTION_TOGGLE_INSET, 0.f});
            title->SetSizeDelta(title->sizeDelta() - Engine::Vector2{2.f * MOTION_TOGGLE_INSET, 0.f});
            if (auto* label = title->GetComponent<Engine::Label>()) {
                label->SetFontSize(21.f);
                // A long translation breaks into lines instead of running past the card.
                label->SetWrap(Engine::TextWrap::Wrap);
            }
        }
    });
}

// A title for use in a layout column, which is why it has a preferred height and no position. Its
// text binder is left without a reference, so whoever creates the title has to supply the text.
Element& BuildViewTitle(Element& parent) {
    return Engine::Instantiate(parent, "Title", [](Element& root) {
        root.AddComponent<Engine::LayoutElement>().SetPreferredHeight(64.f);
        ThemedLabel(root, 30.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center, Police::Title);
        root.AddComponent<Engine::LocalizeStringEvent>();
    });
}

// A view element filling the view container.
Element& ViewRoot(Element& root) {
    root.Stretch();
    return root;
}

}  // namespace

// The band starts 24 below the view's top and is 72 - 24 = 48 tall, so content placed from
// VIEW_TITLE_BOTTOM down does not touch it.
Element& AddViewTitle(Element& view, const Engine::LocalizedText& text) {
    Element& title = Row(view, "Title", 24.f, VIEW_TITLE_BOTTOM - 24.f, 24.f);
    ThemedLabel(title, 30.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center, Police::Title);
    Bind(title, text);
    return title;
}

// A view listed here also needs a template among the switcher's views; otherwise a request for it
// logs an error and the shown view stays.
std::vector<View> SidePanelViews() {
    return {View::V5Roll2D, View::CharacterList, View::CharacterCreation, View::ApplicationData, View::Option,
            View::About};
}

Element& BuildEmptyView(Element& parent, View view) {
    return Engine::Instantiate(parent, "View", [view](Element& root) {
        ViewRoot(root);
        // The identifier is passed in because this one template serves several views, and the
        // switcher compares identifiers to tell whether a view is already shown.
        root.AddComponent<EmptyView>(view);
        AddViewTitle(root, ApplicationManager::txt().GetSceneName(view));
        // The view's picture, quiet in a faint disc, where its content will stand.
        Element& emblem = root.AddChild("Emblem");
        emblem.SetSizeDelta({EMBLEM_SIZE, EMBLEM_SIZE});
        emblem.SetAnchoredPosition({0.f, -32.f});
        // A corner radius of half the size, 160 / 2 = 80, turns the square into a disc.
        Veil(emblem, Slot::secondaryOnColorText, 0.06f, EMBLEM_SIZE / 2.f).SetRaycastTarget(false);
        Element& picture = emblem.AddChild("Picture");
        picture.Stretch();
        // 32 in from the disc's edge on each side, so the picture is 96 across.
        picture.SetSizeDelta({-64.f, -64.f});
        auto& image = picture.AddComponent<Engine::Image>();
        image.SetPicture(NoctavisSceneButton::IconOf(view));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        auto& tint = picture.AddComponent<ApplyColorAlphaToImage>();
        tint._color = Slot::secondaryOnColorText;
        tint._alpha = 0.38f;
    });
}

// Supplies the column and three templates; OptionScene gets them to make the title, the language
// rows and the motion switch.
Element& BuildOptionView(Element& parent) {
    return Engine::Instantiate(parent, "OptionView", [](Element& root) {
        ViewRoot(root);
        Element& content = Filled(root, "Content");
        // Leaves margins of 32 at the sides and 24 at the top and bottom.
        content.SetSizeDelta({-64.f, -48.f});
        auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
        column.SetSpacing(16.f);
        column.SetChildControlSize(true, true);
        column.SetChildForceExpand(true, false);
        auto& scene = root.AddComponent<OptionScene>();
        scene._parentTransform = content;
        scene._titlePrefab = BuildViewTitle;
        scene._buttonPrefab = BuildLanguageButton;
        scene._motionTogglePrefab = BuildMotionToggle;
    });
}

Element& BuildAboutView(Element& parent) {
    return Engine::Instantiate(parent, "AboutView", [](Element& root) {
        ViewRoot(root);
        Element& title = Row(root, "Title", 32.f, 56.f, 24.f);
        auto& titleLabel =
            ThemedLabel(title, 36.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center, Police::Title);
        Element& version = Row(root, "Version", 92.f, 28.f, 24.f);
        auto& versionLabel = ThemedLabel(version, 16.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Center);
        // The about text and the dice roller's keys, scrolling when the screen is short.
        Element& body = Filled(root, "Body");
        // The body starts at 180, below the version line that ends at 120, and stops 20 above the
        // foot: in a view 800 tall it is 600 tall and centred at 480, so it spans 180 to 780.
        body.SetAnchoredPosition({0.f, 80.f});
        body.SetSizeDelta({-64.f, -200.f});
        // Invisible, but it gives a drag a surface to land on across the whole body, also between
        // the lines of text.
        body.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
        body.AddComponent<Engine::RectMask>();
        Element& text = body.AddChild("Text");
        text.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        // Pinned by its top edge, so the text grows downwards as it gets longer.
        text.SetPivot({0.5f, 0.f});
        text.SetSizeDelta({0.f, 0.f});
        auto& textLabel = ThemedLabel(text, 19.f, Slot::secondaryOnColorText);
        textLabel.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Top);
        textLabel.SetWrap(Engine::TextWrap::Wrap);
        // Sets the text's height, given as 0 above, to what the wrapped lines need; the scroll
        // range follows from that height.
        auto& fitter = text.AddComponent<Engine::ContentSizeFitter>();
        fitter.SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        auto& scroll = body.AddComponent<Engine::ScrollRect>();
        scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        scroll.SetContent(&text);
        auto& scene = root.AddComponent<AboutScene>();
        scene._title = titleLabel;
        scene._text = textLabel;
        scene._version = versionLabel;
    });
}

Element& BuildApplicationManager(Element& parent) {
    return Engine::Instantiate(parent, "ApplicationManager", [](Element& root) {
        // The theme holder and the sound service are made before the manager, so both can be put
        // into its fields; a step whose service is missing is skipped there.
        auto& theme = root.AddComponent<ApplicationThemeData>();
        Element& soundElement = BuildSoundManager(root);
        auto& manager = root.AddComponent<ApplicationManager>();
        manager._applicationThemeData = theme;
        manager._soundManager = soundElement.GetComponent<SoundManager>();
    });
}

Element& BuildApplicationScreen(Engine::World& world, const ApplicationScreenOptions& options) {
    return Engine::Instantiate(world, "Application", [&options](Element& root) {
        root.Stretch();
        // First, so its creation (store, theme) runs before any themed element's.
        Element& managerElement = BuildApplicationManager(root);
        auto* sound = managerElement.GetComponentInChildren<SoundManager>(true);

        Element& screen = Filled(root, "Screen");
        // The views stand on the theme's secondary colour, fading into a paler shade of it
        // lower down: a grey stays flat, a strong colour calms towards the foot.
        Element& background = Filled(screen, "Background");
        auto& backgroundImage = background.AddComponent<Engine::Image>();
        backgroundImage.SetPicture("pictures/ui/two_tone_background.svg");
        backgroundImage.SetRaycastTarget(false);
        auto& backgroundTheme = background.AddComponent<ApplyColorAndDerivateToImageShader>();
        backgroundTheme._color = Slot::secondaryColor;
        backgroundTheme._saturationDiffrence = VIEW_BACKGROUND_PALING;
        Element& views = Filled(screen, "Views");
        // With the pivot at the bottom edge the height is taken off the top: on a screen 800 tall
        // the views span 64 to 800, just under the bar.
        views.SetPivot({0.5f, 1.f});
        views.SetSizeDelta({0.f, -TOP_BAR_HEIGHT});
        auto& selection = screen.AddComponent<BaseSceneSelection>();
        selection._viewParent = views;
        selection._startView = options.startView;
        // The switcher gets its own copy of the list, so the options need not outlive this call.
        selection._baseViewsPrefabs = options.views;
        screen.AddComponent<ViewWindowTitle>()._selection = selection;

        Element& barSlot = screen.AddChild("TopBarSlot");  // keeps the bar under the panel
        barSlot.Stretch();
        // Built before the bar because the bar needs a pointer to it; the slot above has already
        // fixed the drawing order.
        BuildSidePanel(screen, options);
        auto* side = screen.GetComponentInChildren<NoctavisVyrSidePanel>(true);
        // Without a side panel or a sound service the slot stays empty and the screen has no top
        // bar.
        if (side && sound) BuildTopBar(barSlot, *side, *sound);
        BuildThemePopupManager(screen);  // last: popups cover everything
        // These go on the root and not on the screen, in list order, once everything above exists
        // for them to find.
        for (const Engine::Template& part : options.appParts) part(root);
    });
}

}  // namespace NoctavisTools
