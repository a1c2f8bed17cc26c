/*
 * Makes popups from templates, initialises them and keeps the open ones on a stack whose last
 * entry gets the keys. The Show methods here share one path: CreatePopup makes the element,
 * Initialize receives the manager as listener, and Push either stacks the popup or destroys it. A
 * popup leaves through OnClose, which also notes the frame number, so that Update routes no key
 * for the rest of that frame. The background follows the stack and is brought up to date after a
 * popup is added or closed.
 */
#include "vyrui/Popup/VyrPopupManager.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "vyrui/Popup/VyrButton.h"

namespace VyrUI::Popup {

VyrPopupManager* VyrPopupManager::Instance() { return _instance.get(); }

int VyrPopupManager::currentlyShownPopupNumber() {
    VyrPopupManager* manager = Instance();
    // Counts through GetCurrentPopups rather than by the size of _vyrPopups, because the stack can
    // still hold empty handles of popups destroyed without OnClose.
    return manager ? static_cast<int>(manager->GetCurrentPopups().size()) : 0;
}

std::vector<VyrPopup*> VyrPopupManager::GetCurrentPopups() const {
    std::vector<VyrPopup*> popups;
    for (const auto& popup : _vyrPopups)
        if (popup) popups.push_back(popup.get());
    return popups;
}

VyrPopupText* VyrPopupManager::ShowInfoPopup(Skin skin, const std::optional<std::string>& title,
                                             const std::optional<std::string>& text,
                                             const VyrButtonDataList& answers) {
    auto* popup = CreatePopup<VyrPopupText>(_infoPopupPrefab);
    // The && guards Initialize against a null popup. Push then tells the two failures apart: null
    // has already been logged and is just returned, while a popup that failed to initialise is
    // destroyed.
    return Push(popup, popup && popup->Initialize(this, skin, title, text, answers));
}

VyrPopupInput* VyrPopupManager::ShowInputPopup(Skin skin, const std::optional<std::string>& title,
                                               const std::optional<std::string>& text,
                                               const VyrButtonDataList& answers) {
    auto* popup = CreatePopup<VyrPopupInput>(_inputPopupPrefab);
    return Push(popup, popup && popup->Initialize(this, skin, title, text, answers));
}

VyrPopupDropdown* VyrPopupManager::ShowDropdownPopup(Skin skin, const std::optional<std::string>& title,
                                                     const std::optional<std::string>& text,
                                                     const std::vector<VyrPopupOption>& options,
                                                     const VyrObject& activeValue,
                                                     const VyrButtonDataList& answers) {
    return ShowDropdownPopup(skin, title, text, options, _popupDropdownValueTextPrefab, activeValue, answers);
}

VyrPopupDropdown* VyrPopupManager::ShowDropdownPopup(Skin skin, const std::optional<std::string>& title,
                                                     const std::optional<std::string>& text,
                                                     const std::vector<VyrPopupOption>& options,
                                                     const Engine::Template& lineTemplate,
                                                     const VyrObject& activeValue,
                                                     const VyrButtonDataList& answers) {
    auto* popup = CreatePopup<VyrPopupDropdown>(_dropdownPopupPrefab);
    bool initialised = popup && popup->Initialize(this, skin, title, text, answers);
    if (initialised) {
        // The order matters: Initialize leaves the answers refused until the options are set, and
        // the active value can only be found once the lines exist. A null activeValue skips the
        // search, which leaves every line unselected.
        popup->SetOptions(options, lineTemplate);
        if (!activeValue.isNull()) popup->SetActiveOption(activeValue);
    }
    return Push(popup, initialised);
}

VyrPopupDropdown* VyrPopupManager::ShowDropdownPopup(Skin skin, const std::optional<std::string>& title,
                                                     const std::optional<std::string>& text,
                                                     const std::vector<VyrPopupDropDownValue*>& lines,
                                                     const VyrButtonDataList& answers) {
    auto* popup = CreatePopup<VyrPopupDropdown>(_dropdownPopupPrefab);
    bool initialised = popup && popup->Initialize(this, skin, title, text, answers);
    if (initialised) popup->SetOptions(lines);
    return Push(popup, initialised);
}

const Engine::Template* VyrPopupManager::GetButtonPrefab(VyrButtonData::ButtonType buttonType) const {
    // The first entry of a type wins if the type is listed twice. The returned pointer points into
    // _buttonTypeToVyrButtons, so it must not be kept across a change to that vector.
    for (const auto& entry : _buttonTypeToVyrButtons)
        if (entry.buttonType() == buttonType) return &entry.buttonPrefab();
    Engine::Log::Error(std::string("No button prefab for button type : ") + ToString(buttonType));
    return nullptr;
}

VyrButton* VyrPopupManager::CreateButtonPrefab(VyrButtonData::ButtonType buttonType, Engine::Element* parent) {
    const Engine::Template* prefab = GetButtonPrefab(buttonType);
    // A type can have an entry whose template is empty, hence the second test.
    if (!prefab || !*prefab) return nullptr;
    Engine::Element& made = (*prefab)(parent ? *parent : element());
    // The template is called with an element to build under, so a button without a parent is first
    // made under the manager and then detached to become a root.
    if (!parent) made.SetParent(nullptr);
    VyrButton* button = made.GetComponent<VyrButton>();
    if (!button) {
        Engine::Log::Error(std::string("No VyrButton on the button prefab for button type : ") + ToString(buttonType));
        Engine::DestroyImmediate(made);
    }
    return button;
}

void VyrPopupManager::OnClose(VyrPopup& popup) {
    bool wasShown = false;
    for (auto it = _vyrPopups.rbegin(); it != _vyrPopups.rend();) {
        if (it->get() == &popup || !*it) {
            wasShown = wasShown || it->get() == &popup;
            // erase needs a forward iterator, and std::next(it).base() is the one for the element
            // `it` stands on. With the stack A, B, C and B closing, erase returns the position of
            // C, which as a reverse iterator stands on A, so the walk goes on without skipping or
            // repeating an entry. Empty handles are dropped in the same pass.
            it = decltype(it)(_vyrPopups.erase(std::next(it).base()));
        } else {
            ++it;
        }
    }
    // Only a popup found on the stack blocks the keys for this frame. A popup that closes without
    // having been stacked leaves key routing as it was.
    if (wasShown) _lastCloseFrame = Engine::Time::frameCount();
    UpdateBackground();
}

bool VyrPopupManager::keysTaken() {
    const VyrPopupManager* manager = Instance();
    // The frame test covers code that asks after the popup has left the stack but within the same
    // frame; without it that code would act on the very key that closed the popup.
    return currentlyShownPopup() || (manager && manager->_lastCloseFrame == Engine::Time::frameCount());
}

void VyrPopupManager::Awake() {
    // A second manager leaves _instance and the background alone and only destroys its own
    // element. The test against `this` lets the registered manager pass.
    if (VyrPopupManager* existing = _instance.get(); existing && existing != this) {
        Engine::Destroy(element());
        return;
    }
    _instance = this;
    UpdateBackground();
}

void VyrPopupManager::Update() {
    // After a close, the popup below becomes the top one at once; the frame test keeps the same
    // key press from answering it too.
    if (_vyrPopups.empty() || _lastCloseFrame == Engine::Time::frameCount()) return;
    VyrPopup* top = _vyrPopups.back().get();
    if (!top) return;
    // The else chain passes on at most one key per frame, with Escape before keypad Enter before
    // Return, so pressing two together gives a single answer.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) top->OnKeybordEvent(Engine::KeyCode::Escape);
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::KeypadEnter)) top->OnKeybordEvent(Engine::KeyCode::KeypadEnter);
    // The main keyboard's Return as well, unless a focused button of the popup took it.
    else if (Engine::EventSystem::KeyDownForScreen(Engine::KeyCode::Return)) top->OnKeybordEvent(Engine::KeyCode::Return);
}

void VyrPopupManager::OnDestroy() {
    // Popups that outlive their manager must not call back into it.
    for (const auto& popup : _vyrPopups)
        if (VyrPopup* open = popup.get()) open->RemovePopupListener(this);
    _vyrPopups.clear();
}

void VyrPopupManager::AddNewPopup(VyrPopup& popup) {
    // Stacked before the background is updated, since UpdateBackground looks at the stack to
    // decide whether to show it.
    _vyrPopups.emplace_back(&popup);
    UpdateBackground();
}

Engine::Element* VyrPopupManager::MakePopupElement(const Engine::Template& popupTemplate) {
    if (!popupTemplate) {
        Engine::Log::Error("VyrPopupManager : no popup template set on " + element().name);
        return nullptr;
    }
    Engine::Element& made = popupTemplate(_popupParent ? *_popupParent : element());
    made.SetAnchoredPosition({0.f, 0.f});
    // The keyboard stays in the popup while it is shown, and goes back where it was after.
    if (!made.GetComponent<Engine::FocusScope>()) made.AddComponent<Engine::FocusScope>();
    return &made;
}

void VyrPopupManager::DropPopupElement(Engine::Element& made) {
    // Logged first, because the message reads the name from the element that the next line
    // destroys.
    Engine::Log::Error("VyrPopupManager : the popup " + made.name + " could not be shown");
    Engine::DestroyImmediate(made);
}

void VyrPopupManager::UpdateBackground() {
    Engine::Image* background = _popupBackground.get();
    if (!background) return;
    // Decided by live popups rather than by stack entries, so leftover empty handles do not keep
    // the background up. SetActive is called only on a real change.
    bool shown = !GetCurrentPopups().empty();
    if (background->element().activeSelf() != shown) background->element().SetActive(shown);
}

}  // namespace VyrUI::Popup
