/*
 * Fills a dropdown with the store's themes and keeps the form below it in step with the chosen
 * entry. Initialize wires the callbacks and ends in PullThemes, which rebuilds the entries and
 * hands the form a clone through ShowStored. A later pick arrives in OnThemeSelection, which shows
 * a stored theme or starts a renamed copy. The choice is held in _selectedTheme for a stored theme
 * and _newSelected for a new one; both are unset until something is shown, and CheckValidity and
 * activeValue then refuse.
 */
#include "app/themes/SelectTheme.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/characters/CreateCharacterScene.h"
#include "app/characters/ExtendButton.h"
#include "app/characters/FormContainer.h"
#include "app/data/GameDataManager.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/FormPopups.h"
#include "app/themes/StackHeight.h"
#include "app/themes/ThemeDataForm.h"
#include "engine/core/Element.h"
#include "engine/services/Localization.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/ScrollRect.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

namespace NoctavisTools {

namespace {

using VyrUI::VyrObject;

}  // namespace

void SelectTheme::Initialize(const Engine::LocalizedText& title) {
    if (ExtendButton* button = _extendButton.get())
        button->Initialize(false, Engine::Guarded(*this, [this](bool state) { OnExtendButton(state); }));
    if (Engine::LocalizeStringEvent* binder = _title.get()) binder->SetStringReference(title);
    if (auto* selection = _themeSelection.get()) {
        const auto& txt = ApplicationManager::txt();
        selection->SetLocalizedPopupConfirmAction(txt.select());
        selection->SetLocalizedPopupCancelAction(txt.cancel());
    }
    if (ThemeDataForm* form = _themeDataForm.get())
        form->Initialize(Engine::Guarded(*this, [this] { ComputeElementHeight(); }),
                         Engine::Guarded(*this, [this] { OnRemoveButton(); }),
                         Engine::Guarded(*this, [this](const std::string& text) { return TestThemeNameValidity(text); }),
                         nullptr);
    // This comes last because it fills the form, which needs its callbacks by then.
    PullThemes();
}

void SelectTheme::PullThemes() {
    GameDataManager* data = store();
    auto* selection = _themeSelection.get();
    if (!data || !selection) return;
    const std::string active = data->GetApplicationTheme();
    const auto& txt = ApplicationManager::txt();
    Engine::Localization& localization = Engine::LocalizeStringEvent::localization();

    std::vector<VyrUI::UIElements::VyrDropdownPair> entries;
    std::vector<std::string> names;
    std::shared_ptr<ThemeData> selected;
    for (const std::shared_ptr<ThemeData>& theme : data->GenerateThemeDataList()) {
        // A saved theme that shares an earlier one's name is shown as a copy of it.
        std::string text = theme->name;
        if (std::find(names.begin(), names.end(), theme->name) != names.end()) {
            text = localization.GetString(txt.themeCopyName());
            if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, theme->name);
        }
        // The stored name is remembered, not the text shown, so a third theme of the same name is
        // also marked as a copy.
        names.push_back(theme->name);
        // A theme without a key never matches, not even when the active name is empty.
        if (!selected && data->GetThemeKey(*theme) == active) selected = theme;
        entries.emplace_back(std::move(text), VyrObject(theme));
    }
    // When no key matches, the first theme stands in. This runs before the "new" entry is added,
    // so the front entry is a stored theme.
    if (!selected && !entries.empty()) selected = entries.front().second.AsRecord<ThemeData>();
    entries.emplace_back(localization.GetString(txt.newTheme()), VyrObject(NEW_VALUE));

    // The old listener goes before the entries change and the new one comes after the active value
    // is set, so filling the list does not run OnThemeSelection. That is why ShowStored is called
    // directly at the end.
    selection->RemoveAllListener();
    selection->SetDropdownValues(entries);
    if (selected) selection->SetDropdownActiveValue(VyrObject(selected));
    selection->AddListener(Engine::Guarded(*this, [this](const VyrObject& entry) { OnThemeSelection(entry); }));
    if (selected) ShowStored(selected);
}

void SelectTheme::SetScrollRect(Engine::ScrollRect* scrollRect) { _currentScrollRect = scrollRect; }

bool SelectTheme::TestThemeNameValidity(const std::string& text) const {
    if (_selectedTheme && text == _selectedTheme->name) return true;
    if (!CreateCharacterScene::ValidSimpleText(text)) return false;
    const auto* selection = _themeSelection.get();
    if (!selection) return true;
    for (const VyrObject& value : selection->dropdownValues()) {
        const std::shared_ptr<ThemeData> theme = value.AsRecord<ThemeData>();
        // Themes are compared by pointer, so the selected one does not clash with itself. For a
        // new theme _selectedTheme is null, and every listed theme's name counts as taken.
        if (theme && theme != _selectedTheme && theme->name == text) return false;
    }
    return true;
}

bool SelectTheme::CheckValidity() {
    ThemeDataForm* form = _themeDataForm.get();
    if (!form || (!_selectedTheme && !_newSelected)) return false;
    // A form that cannot be edited has no input to check, so it passes.
    return !form->isEditable() || form->Valid();
}

std::shared_ptr<ThemeData> SelectTheme::activeValue() {
    ThemeDataForm* form = _themeDataForm.get();
    if (!form || (!_selectedTheme && !_newSelected)) return nullptr;
    if (!form->isEditable()) return _selectedTheme;
    return form->value();
}

bool SelectTheme::HasNameChanged() const {
    const ThemeDataForm* form = _themeDataForm.get();
    return form && form->HasNameChanged();
}

std::string SelectTheme::GetThemeName() const {
    const ThemeDataForm* form = _themeDataForm.get();
    return form ? form->GetThemeName() : std::string();
}

void SelectTheme::ComputeElementHeight() {
    Engine::LayoutElement* layout = _layoutElement.get();
    if (!layout) return;
    // The form counts only while unfolded: the extend button hides it otherwise.
    if (Engine::LayoutElement* form = _themeDataFormLayoutElement.get())
        form->element().SetActive(_extendButton && _extendButton->extended());
    // Measured after the form is shown or hidden, so that the height follows the fold state.
    const float height = StackHeight(element(), _layoutGroup.get());
    layout->SetMinHeight(height);
    layout->SetPreferredHeight(height);
}

void SelectTheme::OnRemoveButton() {
    GameDataManager* data = store();
    if (!data || !_selectedTheme) return;
    const std::optional<std::string> key = data->GetThemeKey(*_selectedTheme);
    // Themes the store has no key for and built-in ones are not removed.
    if (!key || ThemeData::isDefaultWithExtention(*key)) return;
    const std::shared_ptr<ThemeData> removed = _selectedTheme;
    bool done = true;
    if (*key == data->GetApplicationTheme()) {
        const std::shared_ptr<ThemeData> fallback = data->GetThemeData(ThemeData::DEFAULT_NAMES_WITH_EXTENTIONS.front());
        // The settings must name a theme whose file exists: the removal waits for them.
        done = fallback && data->SetApplicationTheme(*fallback, true);
        // Reached when the fallback is missing or the switch fails: the old theme is made active
        // again, and the deletion below is skipped.
        if (!done) data->SetApplicationTheme(*removed, false);
    }
    if (done) done = data->DeleteThemeData(*removed, true);
    // The list is rebuilt after a failure too, so it shows what the store now holds, with the
    // active theme selected.
    PullThemes();
    if (!done) ShowErrorList(*this, ApplicationManager::txt().notSaved(), {ApplicationManager::txt().errorThemeNotRemoved()});
}

void SelectTheme::OnExtendButton(bool state) {
    ThemeDataForm* form = _themeDataForm.get();
    // Shown again, the form measures its parts anew; it then tells the section.
    if (form && state) form->ComputeElementHeight();
    else ComputeElementHeight();
    Engine::ScrollRect* scroll = _currentScrollRect.get();
    if (!scroll || !state || !form) return;
    // The form is taller than most screens: the glide stops when its top reaches the
    // top of the view, so that its first fields show rather than its end.
    const float height = Engine::LayoutUtility::Measure(form->element()).preferredHeight;
    // Without the extend button's layout to measure from, the glide covers the form's full height.
    float top = height;
    if (const Engine::LayoutElement* extend = _extendButtonLayoutElement.get()) {
        const float spacing = _layoutGroup ? _layoutGroup->spacing() : 0.f;
        // The form begins one spacing past the button. With the button ending at 500, a spacing of
        // 10 and the view starting at 100, the distance is 410.
        top = extend->element().screenRect().yMax() + spacing - scroll->viewport()->screenRect().y;
    }
    // A glide still running is stopped first, so that two do not move the same view.
    StopRoutine(_scrollRoutine);
    _scrollRoutine = StartRoutine(FormContainer::SetVerticalPos(_currentScrollRect, std::clamp(top, 0.f, height)));
}

void SelectTheme::OnThemeSelection(const VyrObject& entry) {
    const VyrObject value = VyrUI::UIElements::DropdownPairValue(entry);
    if (std::shared_ptr<ThemeData> stored = value.AsRecord<ThemeData>()) {
        ShowStored(stored);
        return;
    }
    const std::string* text = value.As<std::string>();
    ThemeDataForm* form = _themeDataForm.get();
    // Any value other than a theme or NEW_VALUE is ignored.
    if (!text || *text != NEW_VALUE || !form) return;
    // The copy starts from what the form shows, when that is valid.
    std::shared_ptr<ThemeData> base = form->value();
    if (!base) base = std::make_shared<ThemeData>(ThemeData::DefaultThemes()[0]);
    auto copy = std::make_shared<ThemeData>(base->GetClone());
    // The name is set on the clone, so the base keeps its own: copying "Forest" gives "Clone of
    // Forest".
    copy->name = CLONE_PREFIX + base->name;
    // The selection is switched before the form is filled, so a name check made from then on no
    // longer exempts the theme shown before.
    _selectedTheme = nullptr;
    _newSelected = true;
    form->SetThemeData(std::move(copy), std::nullopt);
    // A new theme is there to be edited: its form opens.
    if (ExtendButton* button = _extendButton.get(); button && !button->extended()) {
        // The extended state has to be set before OnExtendButton, because ComputeElementHeight
        // reads it to decide whether the form is shown.
        button->SetExtendedState(true);
        OnExtendButton(true);
    }
}

void SelectTheme::ShowStored(const std::shared_ptr<ThemeData>& stored) {
    _selectedTheme = stored;
    _newSelected = false;
    GameDataManager* data = store();
    // The form gets a clone together with the stored theme's key; without a store the key is
    // empty, as it is for a new theme.
    if (ThemeDataForm* form = _themeDataForm.get())
        form->SetThemeData(std::make_shared<ThemeData>(stored->GetClone()),
                           data ? data->GetThemeKey(*stored) : std::nullopt);
}

// Null while there is no manager or no store. PullThemes and OnRemoveButton then do nothing, and
// ShowStored goes on without a key.
GameDataManager* SelectTheme::store() const {
    ApplicationManager* manager = ApplicationManager::Instance();
    return manager ? manager->gameDataManager.get() : nullptr;
}

}  // namespace NoctavisTools
