#pragma once
// The theme section of the settings screen: a dropdown of every stored theme (built-in
// ones first) and an entry that starts a new one, over a foldable ThemeDataForm that
// shows the chosen theme. The form works on a copy, so what is typed reaches the store
// only when the settings screen saves; the section itself only removes themes. Themes
// are compared by their store key, never by a name turned into a file name.

#include <memory>
#include <optional>
#include <string>

#include "app/themes/ThemeData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/services/LocalizedText.h"
#include "vyrui/VyrObject.h"

namespace Engine {
class HorizontalOrVerticalLayoutGroup;
class LayoutElement;
class LocalizeStringEvent;
class ScrollRect;
}  // namespace Engine
namespace VyrUI::UIElements {
class LocalizedVyrDropDownPopup;
}

namespace NoctavisTools {

class ExtendButton;
class GameDataManager;
class ThemeDataForm;

class SelectTheme : public Engine::Component {
public:
    static constexpr const char* NEW_VALUE = "new";
    // Prefix of a new theme's name, before the name of the theme it copies.
    static constexpr const char* CLONE_PREFIX = "Clone of ";

    // Editor fields.
    Engine::Handle<Engine::ScrollRect> _currentScrollRect;
    Engine::Handle<Engine::LayoutElement> _layoutElement;
    Engine::Handle<Engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrDropDownPopup> _themeSelection;
    Engine::Handle<Engine::LayoutElement> _themeSelectionLayoutElement;
    Engine::Handle<ExtendButton> _extendButton;
    Engine::Handle<Engine::LayoutElement> _extendButtonLayoutElement;
    Engine::Handle<ThemeDataForm> _themeDataForm;
    Engine::Handle<Engine::LayoutElement> _themeDataFormLayoutElement;
    Engine::Handle<Engine::LocalizeStringEvent> _title;

    // Folded, titled, with the store's themes; the active one is shown.
    void Initialize(const Engine::LocalizedText& title);
    // Lists the store's themes again and selects the active one.
    void PullThemes();
    void SetScrollRect(Engine::ScrollRect* scrollRect);

    // Letters, digits and spaces, and no other listed theme of that name; the unchanged
    // name of a saved theme always passes, so a file that shares a name still saves.
    bool TestThemeNameValidity(const std::string& text) const;
    bool CheckValidity();
    // The selected built-in theme itself; else the form's copy with its fields written
    // in, or none while the form is not valid.
    std::shared_ptr<ThemeData> activeValue();
    // The stored theme of the selected entry (none for a new theme).
    std::shared_ptr<ThemeData> selectedTheme() const { return _selectedTheme; }
    bool isNewSelected() const { return _newSelected; }
    bool HasNameChanged() const;
    std::string GetThemeName() const;

    void ComputeElementHeight();
    // Removes the selected saved theme (the active one gives way to RedAndBlack first).
    void OnRemoveButton();

private:
    void OnExtendButton(bool state);
    void OnThemeSelection(const VyrUI::VyrObject& entry);
    // The form shows a copy of the stored theme.
    void ShowStored(const std::shared_ptr<ThemeData>& stored);
    GameDataManager* store() const;

    std::shared_ptr<ThemeData> _selectedTheme;
    bool _newSelected = false;
    Engine::RoutineHandle _scrollRoutine;
};

}  // namespace NoctavisTools
