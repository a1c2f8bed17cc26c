#pragma once
// A foldable section of a form: an optional title, an extend button and the foldable
// part that holds the section's content. It sizes itself for its parent's layout and,
// when unfolded inside a scroll view, glides the view down to show what appeared (with
// reduced motion the view jumps there).

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/services/LocalizedText.h"

namespace Engine {
class Element;
class HorizontalOrVerticalLayoutGroup;
class LayoutElement;
class LocalizeStringEvent;
class ScrollRect;
}  // namespace Engine

namespace NoctavisTools {

class ExtendButton;

class FormContainer : public Engine::Component {
public:
    static constexpr double SCROLL_DURATION = 0.2;

    // Editor fields. _title is the binder of the title label.
    Engine::Handle<Engine::ScrollRect> _currentScrollRect;
    Engine::Handle<Engine::LayoutElement> _layoutElement;
    Engine::Handle<Engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    Engine::Handle<Engine::LocalizeStringEvent> _title;
    Engine::Handle<Engine::LayoutElement> _titleLayoutElement;
    Engine::Handle<ExtendButton> _extendButton;
    Engine::Handle<Engine::LayoutElement> _extendButtonLayoutElement;
    Engine::Handle<Engine::LayoutElement> _foldableLayoutElement;

    // No title hides the title row; no scroll view keeps the template's. Starts folded.
    void Initialize(const std::optional<Engine::LocalizedText>& title, Engine::ScrollRect* scrollView);
    // Sets the container's minimum and preferred heights from its parts; the foldable
    // content calls it when its own height changes.
    void ComputeElementHeight();
    // Where the section's content goes.
    Engine::Element* foldableTransform() const;
    // Glides the scroll view down by `distance` units of content, once the layout has
    // taken the new height; for every part that unfolds in a scroll view.
    static Engine::Routine SetVerticalPos(Engine::Handle<Engine::ScrollRect> scrollView, float distance);

private:
    void OnExtendButton(bool state);

    Engine::RoutineHandle _scrollRoutine;
};

}  // namespace NoctavisTools
