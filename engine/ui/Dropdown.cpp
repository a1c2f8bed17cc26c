/*
 * Keeps a selected index over the options and builds the popup list anew at each opening. Show
 * hangs a full-size blocker from the topmost ancestor, with the panel, its scroll view and one
 * button per option inside; the handle to that blocker is what counts as expanded. Option clicks,
 * arrow keys and the setters change the index through Set, which clamps it, updates the caption
 * and then notifies. Hide destroys the blocker and the list with it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Element.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

namespace {

constexpr float ITEM_PADDING = 12.f;
constexpr float ACCENT_WIDTH = 4.f;

Element& TopAncestor(Element& element) {
    Element* e = &element;
    while (e->parent()) e = e->parent();
    return *e;
}

// Anchors at the parent's top-left corner: position and size are plain offsets.
void PlaceTopLeft(Element& e, Vector2 position, Vector2 size) {
    e.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition(position);
    e.SetSizeDelta(size);
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    int count = static_cast<int>(_options.size());
    // The index survives where it can: 5 becomes 2 when three options remain, and -1 becomes 0
    // once there are options. No listener is told of such a change.
    _value = count == 0 ? -1 : std::clamp(_value, 0, count - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    auto options = _options;
    for (const auto& text : texts) options.push_back({text});
    SetOptions(std::move(options));
}

void Dropdown::ClearOptions() { SetOptions({}); }

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    int count = static_cast<int>(_options.size());
    // Without options the index stays -1; the clamp below would also get an upper bound under its
    // lower one.
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    if (index == _value) return;
    _value = index;
    // The caption is written before the listeners run, so they find it matching the new index.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    Label* caption = _captionText.get();
    if (!caption) return;
    caption->SetText(_value >= 0 ? _options[static_cast<size_t>(_value)].text : std::string());
}

void Dropdown::SetCaptionText(Label* label) {
    _captionText = label;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnSubmit() {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
        return;
    }
    Show();
    // Opened from the keyboard: the keyboard goes on in the list, on the selected option.
    Element* list = _list.get();
    EventSystem* events = EventSystem::current();
    if (!list || !events) return;
    const std::vector<Element*> order = events->FocusOrder();
    // Items are collected in tree order and the blocker's button is not navigable, so entry i of
    // the list's order is option i. An index of -1 starts at the first.
    const size_t index = _value > 0 ? static_cast<size_t>(_value) : 0;
    if (index < order.size()) events->SelectByKeyboard(order[index]);
}

bool Dropdown::OnUpdateSelected(const InputEvent& event) {
    if (event.type != InputEventType::KeyDown || IsExpanded() || !IsInteractable() || _options.empty()) return false;
    // At either end the index stays put, yet the key still counts as used: with three options,
    // Down at 2 asks for 3, which Set clamps back to 2.
    if (event.key == KeyCode::UpArrow) SetValue(std::max(0, _value - 1));
    else if (event.key == KeyCode::DownArrow) SetValue(_value + 1);
    else return false;
    return true;
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable() || _options.empty()) return;
    Element& root = TopAncestor(element());
    Rect rootScreen = root.screenRect();
    Rect own = element().screenRect();

    Element& blocker = root.AddChild("Dropdown List");
    blocker.Stretch();
    auto& shade = blocker.AddComponent<Image>();
    // Invisible, but still there for the pointer to hit, so a click beside the panel reaches the
    // closer and not what lies beneath.
    shade.SetColor(Color::Clear());
    auto& closer = blocker.AddComponent<Button>();
    closer.SetTransition(Transition::None);
    closer.SetNavigable(false);
    closer.onClick.AddListener(Guarded(*this, [this] { Hide(); }));
    _list = &blocker;

    const ListStyle& style = _listStyle;
    int count = static_cast<int>(_options.size());
    float contentHeight = style.itemHeight * static_cast<float>(count);
    float height = std::min(contentHeight, style.maxHeight);
    float y = own.yMax() - rootScreen.y;
    // The list flips above only when it overflows below and fits above. In a root 600 high, a
    // dropdown from 500 to 540 with a list of 200 would end at 740, so y becomes 300. When neither
    // side fits, it stays below.
    if (y + height > rootScreen.height && own.y - rootScreen.y >= height) y = own.y - rootScreen.y - height;

    Element& panel = blocker.AddChild("Panel");
    PlaceTopLeft(panel, {own.x - rootScreen.x, y}, {own.width, height});
    auto& background = panel.AddComponent<Image>();
    background.SetColor(style.background);
    background.SetCornerRadius(style.cornerRadius);
    background.SetOutline(style.border, 1.f);
    background.SetShadow({0.f, 0.f, 0.f, 0.6f}, 12.f, {0.f, 4.f});
    panel.AddComponent<RectMask>();
    auto& scroll = panel.AddComponent<ScrollRect>();
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);

    Element& content = panel.AddChild("Content");
    PlaceTopLeft(content, {0.f, 0.f}, {own.width, contentHeight});
    scroll.SetContent(&content);

    for (int i = 0; i < count; ++i) {
        Element& item = content.AddChild("Item " + std::to_string(i));
        PlaceTopLeft(item, {0.f, style.itemHeight * static_cast<float>(i)}, {own.width, style.itemHeight});
        auto& highlight = item.AddComponent<Image>();
        highlight.SetColor(style.itemHighlighted);
        auto& button = item.AddComponent<Button>();
        ColorBlock colors;
        // Zero alpha keeps the row's highlight image unseen at rest.
        colors.normalColor = {1.f, 1.f, 1.f, 0.f};
        colors.highlightedColor = Color::White();
        colors.pressedColor = {0.8f, 0.8f, 0.8f, 1.f};
        colors.selectedColor = colors.normalColor;
        colors.fadeDuration = 0.05f;
        button.SetColors(colors);
        button.onClick.AddListener(Guarded(*this, [this, i] {
            // Closed first, so that onValueChanged listeners run with the list already gone and
            // may open it again.
            Hide();
            SetValue(i);
        }));
        if (i == _value) {
            Element& accent = item.AddChild("Selected");
            PlaceTopLeft(accent, {0.f, 0.f}, {ACCENT_WIDTH, style.itemHeight});
            auto& mark = accent.AddComponent<Image>();
            mark.SetColor(style.itemSelected);
            mark.SetRaycastTarget(false);
        }
        Element& text = item.AddChild("Text");
        text.Stretch();
        text.SetSizeDelta({-2.f * ITEM_PADDING, 0.f});
        auto& label = text.AddComponent<Label>();
        TextStyle textStyle = style.textStyle;
        textStyle.verticalAlignment = VerticalAlignment::Middle;
        textStyle.wrap = TextWrap::Ellipsis;
        if (i == _value) textStyle.weight = FontWeight::Bold;
        label.SetStyle(textStyle);
        label.SetColor(style.textStyle.color);
        label.SetText(_options[static_cast<size_t>(i)].text);
    }
    // While open, the keyboard stays in the list; closed, it is back on the dropdown.
    blocker.AddComponent<FocusScope>();
    // A list that scrolls opens with the selected option in its middle.
    if (_value >= 0 && contentHeight > height) {
        // With 20 items of 40 in a height of 320, option 10 gives 400 - 140 = 260, and the content
        // moves up by that. Option 1 gives -100, clamped to 0, so no gap shows above the first
        // item.
        float centred = style.itemHeight * static_cast<float>(_value) - (height - style.itemHeight) * 0.5f;
        content.SetAnchoredPosition({0.f, -std::clamp(centred, 0.f, contentHeight - height)});
    }
}

void Dropdown::Hide() {
    if (Element* list = _list.get()) Destroy(*list);
    // Emptied at once, so IsExpanded is false whenever the destruction itself takes effect.
    _list.Reset();
}

void Dropdown::Update() {
    if (IsExpanded() && Input::GetKeyDown(KeyCode::Escape)) Hide();
}

void Dropdown::OnDisable() {
    // The list hangs from the top ancestor, so disabling the dropdown would not take it off the
    // screen by itself.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    Hide();
    onValueChanged.RemoveAllListeners();
}

}  // namespace Engine
