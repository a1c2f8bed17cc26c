/*
 * Collects input events as they arrive and turns them into a state that holds still for one frame.
 * Push and PushText only append to a queue; BeginFrame moves that queue into the frame list,
 * clears what belonged to the previous frame and replays the events in order through Apply. The
 * getters read this one shared state, so a pushed event stays invisible to them until the next
 * BeginFrame.
 */
#include "engine/core/Input.h"

#include <bitset>

namespace Engine {

namespace {

constexpr int KEY_COUNT = 512;
constexpr int BUTTON_COUNT = 3;

struct InputState {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frame;
    std::bitset<KEY_COUNT> held, down, up;
    std::bitset<BUTTON_COUNT> buttonHeld, buttonDown, buttonUp;
    Vector2 mouse;
    Vector2 scroll;
    std::string text;
    std::vector<std::string> dropped;
    int modifiers = MODIFIER_NONE;
};

InputState& State() {
    static InputState state;
    return state;
}

// Maps a key to its bit, or to -1 for codes outside 1 to 511, so Apply ignores such a key and Test
// reads it as not pressed.
int KeyIndex(KeyCode key) {
    int index = static_cast<int>(key);
    return index > 0 && index < KEY_COUNT ? index : -1;
}

bool ValidButton(int button) { return button >= 0 && button < BUTTON_COUNT; }

void Apply(InputState& s, const InputEvent& e) {
    // Typed text and dropped files carry no modifier state.
    if (e.type != InputEventType::Text && e.type != InputEventType::FileDrop) s.modifiers = e.modifiers;
    switch (e.type) {
    case InputEventType::PointerDown:
        s.mouse = e.position;
        // A press and release within one frame leave both buttonDown and buttonUp set while
        // buttonHeld ends clear, so a quick click is still seen.
        if (ValidButton(e.button)) s.buttonHeld.set(static_cast<size_t>(e.button)), s.buttonDown.set(static_cast<size_t>(e.button));
        break;
    case InputEventType::PointerUp:
        s.mouse = e.position;
        if (ValidButton(e.button)) s.buttonHeld.reset(static_cast<size_t>(e.button)), s.buttonUp.set(static_cast<size_t>(e.button));
        break;
    case InputEventType::PointerMove: s.mouse = e.position; break;
    case InputEventType::Wheel: s.scroll = s.scroll + e.wheel; break;
    case InputEventType::KeyDown:
        if (int k = KeyIndex(e.key); k >= 0) {
            // A repeat keeps the key held without counting as a new press.
            if (!e.repeat) s.down.set(static_cast<size_t>(k));
            s.held.set(static_cast<size_t>(k));
        }
        break;
    case InputEventType::KeyUp:
        if (int k = KeyIndex(e.key); k >= 0) s.held.reset(static_cast<size_t>(k)), s.up.set(static_cast<size_t>(k));
        break;
    case InputEventType::Text: s.text += e.text; break;
    case InputEventType::FileDrop: s.dropped.push_back(e.text); break;
    }
}

bool Test(const std::bitset<KEY_COUNT>& bits, KeyCode key) {
    int k = KeyIndex(key);
    return k >= 0 && bits.test(static_cast<size_t>(k));
}

bool TestButton(const std::bitset<BUTTON_COUNT>& bits, int button) {
    return ValidButton(button) && bits.test(static_cast<size_t>(button));
}

}  // namespace

const std::vector<InputEvent>& Input::events() { return State().frame; }
bool Input::GetKeyDown(KeyCode key) { return Test(State().down, key); }
bool Input::GetKey(KeyCode key) { return Test(State().held, key); }
bool Input::GetKeyUp(KeyCode key) { return Test(State().up, key); }
bool Input::anyKeyDown() { return State().down.any() || State().buttonDown.any(); }
bool Input::GetMouseButtonDown(int button) { return TestButton(State().buttonDown, button); }
bool Input::GetMouseButton(int button) { return TestButton(State().buttonHeld, button); }
bool Input::GetMouseButtonUp(int button) { return TestButton(State().buttonUp, button); }
Vector2 Input::mousePosition() { return State().mouse; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }
const std::string& Input::inputString() { return State().text; }
const std::vector<std::string>& Input::droppedFiles() { return State().dropped; }
int Input::modifiers() { return State().modifiers; }

void Input::Push(InputEvent event) { State().queue.push_back(std::move(event)); }

void Input::PushText(std::string_view utf8) {
    if (utf8.empty()) return;
    InputEvent event;
    event.type = InputEventType::Text;
    event.text = std::string(utf8);
    const auto& queue = State().queue;
    // The state's modifiers date from the last BeginFrame, so the newest queued event is
    // preferred. They serve readers of events() only, as Apply skips them for text.
    event.modifiers = queue.empty() ? State().modifiers : queue.back().modifiers;
    Push(std::move(event));
}

bool Input::hasPending() { return !State().queue.empty(); }

void Input::BeginFrame() {
    InputState& s = State();
    s.frame = std::move(s.queue);
    // A moved-from vector has unspecified contents; clearing it ensures that no event is replayed
    // in the next frame.
    s.queue.clear();
    // Transitions and accumulated values are dropped before the replay. Held keys and buttons, the
    // mouse position and the modifiers carry over until an event changes them.
    s.down.reset();
    s.up.reset();
    s.buttonDown.reset();
    s.buttonUp.reset();
    s.scroll = {};
    s.text.clear();
    s.dropped.clear();
    for (const auto& event : s.frame) Apply(s, event);
}

void Input::Reset() { State() = InputState{}; }

}  // namespace Engine
