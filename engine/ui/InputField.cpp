/*
 * Edits one line of UTF-8 text in response to keys, typed text and the pointer. Typing and pasting
 * go through Insert, which lets Filter pick the allowed characters; these edits, the erasing keys
 * and the text setters all end in ReplaceText, which stores the text, places the caret, refreshes
 * the label and notifies. Anchor and focus positions count characters and are turned into byte
 * offsets just before the string is cut. OnSelect begins an edit and EndEdit closes it; the
 * _focused flag between them governs key handling, dragging, scrolling, blinking and the Caret
 * graphic laid over the label.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Clipboard.h"
#include "engine/core/Element.h"
#include "engine/draw/Painter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace Engine {

namespace {

// Time between two toggles, so a full blink on and off takes 1.06 seconds.
constexpr double BLINK_SECONDS = 0.53;
constexpr float CARET_WIDTH = 1.5f;

// UTF-8 bytes of the form 10xxxxxx continue a character; any other byte starts one. "é" is C3 A9,
// so it counts once, at C3.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CountChars(std::string_view text) {
    int count = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

// Byte offset of character `index` (clamped to the end).
size_t ByteOffset(std::string_view text, int index) {
    // In "aéb" character 2 is "b", found at byte 3 because "é" takes two bytes. A negative index
    // matches nothing and also gives the end, so callers check for it first.
    size_t i = 0;
    for (int n = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            if (n == index) return i;
            ++n;
        }
    }
    return text.size();
}

// The characters of the text one by one (each a UTF-8 sequence).
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> chars;
    size_t start = 0;
    // Runs one step past the last byte so that the last character is closed as well. Empty text
    // never enters the loop and gives no characters.
    for (size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || !IsContinuation(static_cast<unsigned char>(text[i]))) {
            chars.push_back(text.substr(start, i - start));
            start = i;
        }
    return chars;
}

bool IsDigit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

}  // namespace

// Draws the selection and the blinking caret over the field's text.
class InputField::Caret : public Graphic {
public:
    // Set by SetTextComponent. OnPaint draws nothing when the handle no longer leads to a field.
    Handle<InputField> field;

    void OnPaint(Painter& painter, const PaintRect& rect) override {
        InputField* f = field.get();
        Label* label = f ? f->textComponent() : nullptr;
        if (!f || !label || !f->_focused) return;
        Vector2 offset = label->textOffset();
        // Shifted by the label's scroll offset so that caret positions match the scrolled text.
        // The clip below stays on the unshifted rect, which cuts off what is scrolled out of view.
        PaintRect box{rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
        const TextLayout& layout = label->layout();
        painter.PushClip(rect);
        if (f->HasSelection()) {
            int from = std::min(f->_anchorPosition, f->_focusPosition);
            int to = std::max(f->_anchorPosition, f->_focusPosition);
            PaintRect a = layout.CaretRect(from, box), b = layout.CaretRect(to, box);
            // The text is a single line, so the span between the two caret positions covers the
            // selection and one height is enough.
            PaintRect selection{a.x, a.y, b.x - a.x, a.height};
            painter.FillRect(selection, f->_selectionColor);
            // The selected characters again over their highlight, so it does not dim them.
            painter.PushClip(selection);
            painter.DrawText(layout, box, label->paintColor());
            painter.PopClip();
        } else if (f->_caretVisible) {
            PaintRect c = layout.CaretRect(f->_focusPosition, box);
            // Where the layout gives a caret without height, the font size stands in: size 20
            // makes a caret 24 high.
            if (c.height <= 0.f) c.height = label->style().fontSize * 1.2f;
            painter.FillRect({c.x - CARET_WIDTH * 0.5f, c.y, CARET_WIDTH, c.height}, f->_caretColor);
        }
        painter.PopClip();
    }
};

int InputField::charCount() const { return CountChars(_text); }

void InputField::Awake() {
    Selectable::Awake();
    // Passing the current label again sets its wrapping and clipping and creates the caret if it
    // is still missing.
    SetTextComponent(_textComponent.get());
}

void InputField::SetTextComponent(Label* label) {
    // The caret is a child of the label's element, so it has to go when the label is removed or
    // replaced. Resetting the handle lets the code below build a new one; the same label keeps its
    // caret.
    if (Caret* caret = _caret.get(); caret && (!label || caret->element().parent() != &label->element())) {
        DestroyImmediate(caret->element());
        _caret.Reset();
    }
    _textComponent = label;
    if (label) {
        // One line, scrolled sideways while edited, and never drawn over what stands beside the field.
        label->SetWrap(TextWrap::NoWrap);
        label->SetClipToRect(true);
    }
    if (label && !_caret) {
        Element& holder = label->element().AddChild("Caret");
        holder.Stretch();
        auto& caret = holder.AddComponent<Caret>();
        // The caret's element stretches over the whole label and must not catch the presses meant
        // for the field.
        caret.SetRaycastTarget(false);
        caret.field = this;
        _caret = &caret;
    }
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    _placeholder = graphic;
    UpdateLabel();
}

void InputField::SetCaretColor(const Color& color) {
    _caretColor = color;
    if (Caret* caret = _caret.get()) caret->SetVerticesDirty();
}

void InputField::SetSelectionColor(const Color& color) {
    _selectionColor = color;
    if (Caret* caret = _caret.get()) caret->SetVerticesDirty();
}

// Filtered as if typed into an empty field. The -1 leaves the caret where it is, as far as the new
// text reaches.
void InputField::SetText(std::string_view text) { ReplaceText(Filter(text, {}, 0), -1, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { ReplaceText(Filter(text, {}, 0), -1, false); }

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    // Text already there has to obey the new type: "12a.5" becomes "125" for IntegerNumber, and
    // listeners are told.
    ReplaceText(Filter(_text, {}, 0), -1, true);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    ReplaceText(Filter(_text, {}, 0), -1, true);
}

std::string InputField::Filter(std::string_view typed, const std::string& current, int insertAt) const {
    auto existing = Characters(current);
    bool hasMinus = !existing.empty() && existing.front() == "-";
    bool hasPoint = std::find(existing.begin(), existing.end(), ".") != existing.end();
    // With a limit of 5 and 3 characters present, 2 more fit. Refused characters take up no room,
    // because the count drops only after one is accepted.
    int room = _characterLimit > 0 ? _characterLimit - static_cast<int>(existing.size()) : 1 << 30;
    std::string accepted;
    int position = insertAt;
    for (std::string_view c : Characters(typed)) {
        if (room <= 0) break;
        unsigned char first = static_cast<unsigned char>(c[0]);
        if (first < 0x20 || first == 0x7F) continue;  // line breaks and control characters: single line
        bool ok = true;
        if (_contentType != ContentType::Standard) {
            // With "-5" present, a digit inserted at position 0 is refused, as it would give
            // "1-5".
            bool minusAhead = hasMinus && position == 0;  // nothing goes in front of the sign
            if (IsDigit(c)) ok = !minusAhead;
            else if (c == "-") ok = position == 0 && !hasMinus;
            else if (c == "." && _contentType == ContentType::DecimalNumber) ok = !hasPoint && !minusAhead;
            else ok = false;
        }
        if (!ok) continue;
        if (c == "-") hasMinus = true;
        if (c == ".") hasPoint = true;
        accepted += c;
        // The position moves with each accepted character. Typing "-5" into an empty field takes
        // the minus at 0 and then checks the digit at 1, behind the sign.
        ++position;
        --room;
    }
    return accepted;
}

void InputField::ReplaceText(std::string text, int caret, bool notify) {
    // Compared before the move below, after which the old text is gone.
    bool changed = text != _text;
    _text = std::move(text);
    int count = charCount();
    // A negative caret means keep the present position, cut to the new length. Either way the
    // selection collapses.
    if (caret < 0) caret = std::min(_focusPosition, count);
    _anchorPosition = _focusPosition = std::clamp(caret, 0, count);
    _caretVisible = true;
    UpdateLabel();
    // Raised last, so a listener that reads the field or calls SetText finds the text, caret and
    // label already in step.
    if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::UpdateLabel() {
    // The label needs the new text first, since KeepCaretVisible measures its layout.
    if (Label* label = _textComponent.get()) label->SetPlainText(_text);
    if (Graphic* placeholder = _placeholder.get()) placeholder->SetEnabled(_text.empty());
    KeepCaretVisible();
    if (Caret* caret = _caret.get()) caret->SetVerticesDirty();
}

void InputField::KeepCaretVisible() {
    Label* label = _textComponent.get();
    if (!label) return;
    Rect rect = label->element().rect();
    PaintRect box{0.f, 0.f, rect.width, rect.height};
    const TextLayout& layout = label->layout();
    float textWidth = layout.Measure(0.f).x;
    float offset = label->textOffset().x;
    // Text that fits is not scrolled, and a field not being edited shows its beginning.
    if (textWidth <= rect.width || !_focused) {
        offset = 0.f;
    } else {
        float caretX = layout.CaretRect(_focusPosition, box).x;
        // With width 100, a caret at 150 and no scroll yet, the offset becomes 100 - 1.5 - 150 =
        // -51.5, which puts the caret at the right edge.
        if (caretX + offset > rect.width - CARET_WIDTH) offset = rect.width - CARET_WIDTH - caretX;
        if (caretX + offset < 0.f) offset = -caretX;
        // Keeps the text from leaving a gap on the right after deletions: when it shrinks to 120
        // in a width of 100, an offset of -101.5 is pulled back to -21.5. The bounds are in order
        // because the text is wider than the field here.
        offset = std::clamp(offset, rect.width - CARET_WIDTH - textWidth, 0.f);
    }
    label->SetTextOffset({offset, 0.f});
}

void InputField::SetCaretPosition(int position) { SetSelection(position, position); }

void InputField::SetSelection(int anchor, int focus) {
    int count = charCount();
    // Both ends are clamped here, so callers may pass a position one step before the start or past
    // the end. The anchor may lie after the focus.
    _anchorPosition = std::clamp(anchor, 0, count);
    _focusPosition = std::clamp(focus, 0, count);
    _caretVisible = true;
    KeepCaretVisible();
    if (Caret* caret = _caret.get()) caret->SetVerticesDirty();
}

std::string InputField::SelectedText() const {
    int from = std::min(_anchorPosition, _focusPosition), to = std::max(_anchorPosition, _focusPosition);
    // In "héllo" with anchor 3 and focus 1 the bytes 1 to 4 are taken, which gives "él".
    size_t a = ByteOffset(_text, from), b = ByteOffset(_text, to);
    return _text.substr(a, b - a);
}

void InputField::MoveCaret(int position, bool extend) {
    // Extending leaves the anchor in place and moves the focus end alone.
    if (extend) SetSelection(_anchorPosition, position);
    else SetCaretPosition(position);
}

void InputField::EraseSelection(std::string& text, int& caret) const {
    int from = std::min(_anchorPosition, _focusPosition), to = std::max(_anchorPosition, _focusPosition);
    // The positions belong to _text, so the string passed in must still be an unchanged copy of
    // it.
    size_t a = ByteOffset(text, from), b = ByteOffset(text, to);
    text.erase(a, b - a);
    caret = from;
}

void InputField::Insert(std::string_view typed) {
    if (_readOnly) return;
    std::string text = _text;
    int caret = _focusPosition;
    bool erased = HasSelection();
    if (erased) EraseSelection(text, caret);
    // Filtered against the text without the selection, so the replaced characters free their room.
    // With limit 4, "1234" and "23" selected, pasting "987" accepts "98" and gives "1984" with the
    // caret at 3.
    std::string accepted = Filter(typed, text, caret);
    // An erased selection is a change even when no typed character was accepted. Cutting relies on
    // this by inserting an empty string.
    if (accepted.empty() && !erased) return;
    text.insert(ByteOffset(text, caret), accepted);
    ReplaceText(std::move(text), caret + CountChars(accepted), true);
}

void InputField::HandleKey(const InputEvent& event) {
    bool shift = (event.modifiers & MODIFIER_SHIFT) != 0;
    bool command = (event.modifiers & (MODIFIER_CTRL | MODIFIER_COMMAND)) != 0;
    int count = charCount();
    switch (event.key) {
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
        case KeyCode::Escape: DeactivateInputField(); return;
        case KeyCode::Backspace:
        case KeyCode::Delete: {
            if (_readOnly) return;
            std::string text = _text;
            int caret = _focusPosition;
            if (HasSelection()) {
                EraseSelection(text, caret);
            } else {
                // Backspace takes the character before the caret and Delete the one after it. At
                // the start or the end respectively there is none, and the range check returns
                // without a change.
                int from = event.key == KeyCode::Backspace ? caret - 1 : caret;
                if (from < 0 || from >= count) return;
                size_t a = ByteOffset(text, from), b = ByteOffset(text, from + 1);
                text.erase(a, b - a);
                caret = from;
            }
            ReplaceText(std::move(text), caret, true);
            return;
        }
        case KeyCode::LeftArrow:
            // Without Shift an arrow first collapses a selection to its end on that side and does
            // not step further.
            if (HasSelection() && !shift) MoveCaret(std::min(_anchorPosition, _focusPosition), false);
            else MoveCaret(_focusPosition - 1, shift);
            return;
        case KeyCode::RightArrow:
            if (HasSelection() && !shift) MoveCaret(std::max(_anchorPosition, _focusPosition), false);
            else MoveCaret(_focusPosition + 1, shift);
            return;
        case KeyCode::Home:
        case KeyCode::UpArrow: MoveCaret(0, shift); return;
        case KeyCode::End:
        case KeyCode::DownArrow: MoveCaret(count, shift); return;
        default: break;
    }
    // Plain characters are not handled as keys; they arrive as text events in OnUpdateSelected.
    if (!command) return;
    switch (event.key) {
        case KeyCode::A: SetSelection(0, count); return;
        case KeyCode::C:
            if (HasSelection()) Clipboard::SetText(SelectedText());
            return;
        case KeyCode::X:
            if (HasSelection() && !_readOnly) {
                Clipboard::SetText(SelectedText());
                Insert("");
            }
            return;
        // Pasted text passes through Filter like typed text, so line breaks are dropped and the
        // limit holds. Insert also does the read-only check.
        case KeyCode::V: Insert(Clipboard::GetText()); return;
        default: return;
    }
}

bool InputField::OnUpdateSelected(const InputEvent& event) {
    if (!_focused) return false;
    if (event.type == InputEventType::Text) {
        Insert(event.text);
        return true;
    }
    if (event.type != InputEventType::KeyDown) return false;
    // Other keys count as used even if HandleKey does nothing with them, so they do not go on
    // while the field is edited.
    HandleKey(event);
    // The keys that end the edit go on to the screen as well (a form's Return, a popup's Escape).
    return event.key != KeyCode::Return && event.key != KeyCode::KeypadEnter && event.key != KeyCode::Escape;
}

void InputField::OnNavigatedTo() {
    ActivateInputField();
    // As in any form: what the field holds is selected, so typing replaces it.
    SetSelection(0, charCount());
}

int InputField::IndexAtScreen(Vector2 screenPoint) const {
    Label* label = _textComponent.get();
    if (!label) return charCount();
    Rect screen = label->element().screenRect();
    Vector2 offset = label->textOffset();
    // Uses the same scrolled box as the caret drawing. Without the offset, a press on scrolled
    // text would find a character too far to the left.
    return label->layout().IndexAt(screenPoint, {screen.x + offset.x, screen.y + offset.y, screen.width, screen.height});
}

void InputField::OnPointerDown(PointerEventData& data) {
    // Remembered before the base call, which could change the focus. A press moves the caret only
    // in a field already being edited; otherwise OnPointerClick takes the focus and places it.
    bool wasFocused = _focused;
    Selectable::OnPointerDown(data);
    if (data.button != 0 || !wasFocused) return;
    bool shift = (data.modifiers & MODIFIER_SHIFT) != 0;
    MoveCaret(IndexAtScreen(data.position), shift);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable() || _focused) return;
    Select();
    // Checked again because Select does not guarantee that the field took the focus.
    if (_focused) SetCaretPosition(IndexAtScreen(data.position));
}

bool InputField::AcceptsDrag(const PointerEventData&) const { return _focused; }

void InputField::OnBeginDrag(PointerEventData& data) { _dragSelecting = _focused && data.button == 0; }

void InputField::OnDrag(PointerEventData& data) {
    // The press that began the drag has set the anchor, so just the focus end follows the pointer.
    // The focus is tested again because the editing can end in the middle of a drag.
    if (_dragSelecting && _focused) MoveCaret(IndexAtScreen(data.position), true);
}

void InputField::OnEndDrag(PointerEventData&) { _dragSelecting = false; }

void InputField::OnSelect() {
    Selectable::OnSelect();
    // Makes a repeated call harmless, so an edit in progress does not get a second blink routine.
    if (_focused || !IsInteractable()) return;
    // Set before the routine starts, because Blink stops as soon as it finds the flag false.
    // UpdateLabel needs it too, to scroll to the caret.
    _focused = true;
    _caretVisible = true;
    _blink = StartRoutine(Blink());
    UpdateLabel();
}

void InputField::OnDeselect() {
    EndEdit();
    Selectable::OnDeselect();
}

void InputField::EndEdit() {
    // Deactivating can arrive here twice, through OnDeselect and directly, but onEndEdit is raised
    // once per edit. Clearing the flag before the event also keeps a listener that deactivates the
    // field from coming round again.
    if (!_focused) return;
    _focused = false;
    if (_blink) StopRoutine(_blink);
    _anchorPosition = _focusPosition;
    UpdateLabel();
    onEndEdit.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    Select();
    if (!_focused) OnSelect();  // no event system: focus all the same
    // Comes after the focus is taken, since the label scrolls to the caret only while the field is
    // focused.
    SetCaretPosition(charCount());
}

void InputField::DeactivateInputField() {
    // The selection is cleared only if it is this field's, so ending an edit does not deselect
    // another element. The direct EndEdit below covers the case where no event system is present.
    if (EventSystem* events = EventSystem::current(); events && events->currentSelected() == &element())
        events->SetSelected(nullptr);
    EndEdit();
}

Routine InputField::Blink() {
    while (_focused) {
        co_await WaitForSecondsRealtime{BLINK_SECONDS};
        // Edits and caret moves make the caret visible at once but do not restart this wait, so
        // the next toggle may follow sooner than a full interval.
        _caretVisible = !_caretVisible;
        if (Caret* caret = _caret.get()) caret->SetVerticesDirty();
    }
}

void InputField::OnDisable() {
    // A field disabled while being edited still ends its edit and raises onEndEdit, before the
    // base class handles the disabling.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    onValueChanged.RemoveAllListeners();
    onEndEdit.RemoveAllListeners();
}

}  // namespace Engine
