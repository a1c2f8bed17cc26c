#pragma once
// A single-line text field. A press on it takes the keyboard focus and puts the caret
// at the pressed character; a press elsewhere, Return or keypad Enter ends the editing
// (onEndEdit). While focused it takes typed text and keys: Backspace, Delete, Left,
// Right, Home, End (with Shift they extend the selection), Ctrl+A, Ctrl+C, Ctrl+X,
// Ctrl+V through the clipboard. Typing over a selection replaces it. Escape ends the
// editing too, and is left for every other listener.
//
// The text is drawn as plain text on one line by textComponent (the label), clipped to the
// label, scrolled so the caret stays visible; the placeholder is shown while the text is empty. onValueChanged is
// raised after every change of the text. Positions count characters (code points).

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class Label;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard,       // anything but line breaks and control characters
        IntegerNumber,  // digits, and a minus sign in front
        DecimalNumber,  // digits, one '.' and a minus sign in front
    };

    const std::string& text() const { return _text; }
    // Filtered by the content type and cut to the limit; notifies when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type);
    // 0 = no limit; longer text already there is cut.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }

    Label* textComponent() const { return _textComponent.get(); }
    void SetTextComponent(Label* label);
    Graphic* placeholder() const { return _placeholder.get(); }
    void SetPlaceholder(Graphic* graphic);
    void SetCaretColor(const Color& color);
    void SetSelectionColor(const Color& color);
    const Color& caretColor() const { return _caretColor; }
    const Color& selectionColor() const { return _selectionColor; }

    bool isFocused() const { return _focused; }
    void ActivateInputField();    // takes the focus, the caret at the end
    void DeactivateInputField();  // ends the editing (onEndEdit)

    // The caret is the selection's focus end; anchor == focus means no selection.
    int caretPosition() const { return _focusPosition; }
    int selectionAnchorPosition() const { return _anchorPosition; }
    int selectionFocusPosition() const { return _focusPosition; }
    void SetCaretPosition(int position);
    void SetSelection(int anchor, int focus);
    std::string SelectedText() const;

    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    // Event handlers.
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    bool AcceptsDrag(const PointerEventData& data) const override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    bool OnUpdateSelected(const InputEvent& event) override;
    // Reached with Tab: editing, with all of its text selected.
    void OnNavigatedTo() override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool SelectsOnPress() const override { return _focused; }

private:
    class Caret;
    friend class Caret;

    // The part of `typed` the content type and the limit let in at `insertAt` of `current`.
    std::string Filter(std::string_view typed, const std::string& current, int insertAt) const;
    void Insert(std::string_view typed);
    void EraseSelection(std::string& text, int& caret) const;
    bool HasSelection() const { return _anchorPosition != _focusPosition; }
    void MoveCaret(int position, bool extend);
    void ReplaceText(std::string text, int caret, bool notify);
    void HandleKey(const InputEvent& event);
    void UpdateLabel();
    void KeepCaretVisible();
    int IndexAtScreen(Vector2 screenPoint) const;
    void EndEdit();
    Routine Blink();
    int charCount() const;

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    bool _readOnly = false;
    Handle<Label> _textComponent;
    Handle<Graphic> _placeholder;
    Handle<Caret> _caret;
    Color _caretColor{0.95f, 0.95f, 0.95f, 1.f};
    Color _selectionColor{0.66f, 0.16f, 0.2f, 0.55f};
    bool _focused = false;
    bool _caretVisible = true;
    bool _dragSelecting = false;
    int _anchorPosition = 0;
    int _focusPosition = 0;
    RoutineHandle _blink;
};

}  // namespace Engine
