#pragma once
// The popups of one screen: the stack of open popups (the last one on top), the templates
// popups, answer buttons and dropdown lines are made from, the background shown behind
// them while any is open, and the keys routed to the top popup (Escape, else keypad
// Enter, else Return when no focused button of the popup took it; the key is not
// consumed). Each popup holds the keyboard focus while it is shown (a FocusScope). One manager at a time: a second one removes itself.
// In a frame in which a popup closed no key is routed, so one key press and a tap in
// the same frame never answer two popups.
//
// A view that opens a popup ties it to itself, so that no answer calls into the view once
// it is gone (the popup then closes by itself):
//   if (auto* popup = manager->ShowInfoPopup(...)) popup->SetOwner(*this);

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "vyrui/Popup/VyrButtonData.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/Popup/VyrPopupDropdown.h"

namespace Engine {
class Image;
}

namespace VyrUI::Popup {

class VyrButton;

// The answer button template of one button type.
class ButtonTypeToVyrButton {
public:
    ButtonTypeToVyrButton(VyrButtonData::ButtonType buttonType, Engine::Template buttonPrefab)
        : _buttonType(buttonType), _buttonPrefab(std::move(buttonPrefab)) {}
    VyrButtonData::ButtonType buttonType() const { return _buttonType; }
    const Engine::Template& buttonPrefab() const { return _buttonPrefab; }

private:
    VyrButtonData::ButtonType _buttonType;
    Engine::Template _buttonPrefab;
};

class VyrPopupManager : public Engine::Component, public VyrPopup::IPopupListener {
public:
    using Skin = VyrPopupBase::Skin;

    // Editor fields: templates whose roots carry the named component.
    Engine::Template _infoPopupPrefab;               // VyrPopupText
    Engine::Template _inputPopupPrefab;              // VyrPopupInput
    Engine::Template _dropdownPopupPrefab;           // VyrPopupDropdown
    Engine::Template _popupDropdownValueTextPrefab;  // VyrPopupDropdownValueText
    Engine::Handle<Engine::Element> _popupParent;
    Engine::Handle<Engine::Image> _popupBackground;
    std::vector<ButtonTypeToVyrButton> _buttonTypeToVyrButtons;

    // The single manager, or nullptr.
    static VyrPopupManager* Instance();
    // Open popups (0 without a manager).
    static int currentlyShownPopupNumber();
    static bool currentlyShownPopup() { return currentlyShownPopupNumber() > 0; }
    // Whether this frame's keys are the popups': one is open, or one closed in this frame.
    static bool keysTaken();
    // The stack, oldest first.
    std::vector<VyrPopup*> GetCurrentPopups() const;

    // Each shows a new popup on top and returns it; missing texts keep the template's.
    // nullptr (logged, nothing shown) when a template or an answer's button is missing.
    VyrPopupText* ShowInfoPopup(Skin skin, const std::optional<std::string>& title,
                                const std::optional<std::string>& text, const VyrButtonDataList& answers);
    VyrPopupInput* ShowInputPopup(Skin skin, const std::optional<std::string>& title,
                                  const std::optional<std::string>& text, const VyrButtonDataList& answers);
    // A null `activeValue` selects no line.
    VyrPopupDropdown* ShowDropdownPopup(Skin skin, const std::optional<std::string>& title,
                                        const std::optional<std::string>& text,
                                        const std::vector<VyrPopupOption>& options, const VyrObject& activeValue,
                                        const VyrButtonDataList& answers);
    VyrPopupDropdown* ShowDropdownPopup(Skin skin, const std::optional<std::string>& title,
                                        const std::optional<std::string>& text,
                                        const std::vector<VyrPopupOption>& options,
                                        const Engine::Template& lineTemplate, const VyrObject& activeValue,
                                        const VyrButtonDataList& answers);
    VyrPopupDropdown* ShowDropdownPopup(Skin skin, const std::optional<std::string>& title,
                                        const std::optional<std::string>& text,
                                        const std::vector<VyrPopupDropDownValue*>& lines,
                                        const VyrButtonDataList& answers);
    // Makes a popup from any template and puts it on the stack, uninitialised: the caller
    // initialises it with this manager as listener (AddPopupListener at the least).
    template <class T>
    T* ShowCustomPopup(const Engine::Template& popupTemplate) {
        T* popup = CreatePopup<T>(popupTemplate);
        if (popup) AddNewPopup(*popup);
        return popup;
    }

    // The template of a button type; nullptr and "No button prefab for button type : <type>".
    const Engine::Template* GetButtonPrefab(VyrButtonData::ButtonType buttonType) const;
    // A new answer button under `parent`, or a new root without one; nullptr when it cannot be made.
    VyrButton* CreateButtonPrefab(VyrButtonData::ButtonType buttonType, Engine::Element* parent);

    void OnClose(VyrPopup& popup) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void AddNewPopup(VyrPopup& popup);
    // A popup from the template under _popupParent at position zero, or nullptr (logged).
    template <class T>
    T* CreatePopup(const Engine::Template& popupTemplate) {
        Engine::Element* made = MakePopupElement(popupTemplate);
        T* popup = made ? made->GetComponent<T>() : nullptr;
        if (made && !popup) DropPopupElement(*made);
        return popup;
    }
    // Puts an initialised popup on the stack, or removes a popup whose initialisation failed.
    template <class T>
    T* Push(T* popup, bool initialised) {
        if (!popup) return nullptr;
        if (!initialised) {
            DropPopupElement(popup->element());
            return nullptr;
        }
        AddNewPopup(*popup);
        return popup;
    }
    std::vector<Engine::Handle<VyrPopup>> _vyrPopups;

private:
    Engine::Element* MakePopupElement(const Engine::Template& popupTemplate);
    static void DropPopupElement(Engine::Element& made);
    void UpdateBackground();

    int64_t _lastCloseFrame = -1;
    static inline Engine::Handle<VyrPopupManager> _instance;
};

}  // namespace VyrUI::Popup
