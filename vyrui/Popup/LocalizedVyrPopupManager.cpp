/*
 * Shows information and dropdown popups with localised texts. Each Show method creates a popup
 * from a template, initialises it with this manager as listener, and ends in Push, which receives
 * the popup together with whether it was initialised. The dropdown forms share MakeDropdown for
 * the first two steps; those that take options go on to ShowFilled, which makes the lines and
 * selects the active one before the push.
 */
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

#include "engine/services/Log.h"

namespace VyrUI::Popup::Localized {

LocalizedVyrPopupManager* LocalizedVyrPopupManager::Instance() {
    VyrPopupManager* manager = VyrPopupManager::Instance();
    if (!manager) return nullptr;
    // The base class holds the single manager, which may be a plain one, so its real type is
    // checked at run time. Callers must expect nullptr in both cases: no manager at all, which is
    // silent here, and one of the wrong type, which is logged.
    auto* localized = dynamic_cast<LocalizedVyrPopupManager*>(manager);
    if (!localized) Engine::Log::Error("LocalizedVyrPopupManager : the popup manager is not a localised one");
    return localized;
}

VyrPopupText* LocalizedVyrPopupManager::ShowInfoPopup(Skin skin, const Engine::LocalizedText& title,
                                                      const Engine::LocalizedText& text,
                                                      const VyrButtonDataList& answers) {
    auto* popup = CreatePopup<LocalizedVyrPopupText>(_localizedInfoPopupPrefab);
    // The && keeps a popup that could not be created from being dereferenced; Push then gets
    // nullptr and false.
    return Push(popup, popup && popup->Initialize(this, skin, title, text, answers));
}

LocalizedVyrPopupDropdown* LocalizedVyrPopupManager::ShowDropdownPopup(
    Skin skin, const Engine::LocalizedText& title, const Engine::LocalizedText& text,
    const std::vector<LocalizedVyrPopupOption>& options, const VyrObject& activeValue,
    const VyrButtonDataList& answers) {
    return ShowFilled(skin, title, text, options, _localizedPopupDropdownValueTextPrefab, activeValue, answers);
}

LocalizedVyrPopupDropdown* LocalizedVyrPopupManager::ShowDropdownPopup(
    Skin skin, const Engine::LocalizedText& title, const Engine::LocalizedText& text,
    const std::vector<LocalizedVyrPopupOption>& options, const Engine::Template& lineTemplate,
    const VyrObject& activeValue, const VyrButtonDataList& answers) {
    return ShowFilled(skin, title, text, options, lineTemplate, activeValue, answers);
}

LocalizedVyrPopupDropdown* LocalizedVyrPopupManager::ShowDropdownPopup(
    Skin skin, const Engine::LocalizedText& title, const Engine::LocalizedText& text,
    const std::vector<VyrPopupOption>& options, const VyrObject& activeValue, const VyrButtonDataList& answers) {
    // Plain options still use the localised line template here; ShowFilled passes them to the
    // SetOptions inherited from VyrPopupDropdown.
    return ShowFilled(skin, title, text, options, _localizedPopupDropdownValueTextPrefab, activeValue, answers);
}

LocalizedVyrPopupDropdown* LocalizedVyrPopupManager::ShowDropdownPopup(
    Skin skin, const Engine::LocalizedText& title, const Engine::LocalizedText& text,
    const std::vector<VyrPopupOption>& options, const Engine::Template& lineTemplate, const VyrObject& activeValue,
    const VyrButtonDataList& answers) {
    return ShowFilled(skin, title, text, options, lineTemplate, activeValue, answers);
}

// The caller brings finished lines, so there is neither a line template nor an active value to
// apply.
LocalizedVyrPopupDropdown* LocalizedVyrPopupManager::ShowDropdownPopup(
    Skin skin, const Engine::LocalizedText& title, const Engine::LocalizedText& text,
    const std::vector<VyrPopupDropDownValue*>& lines, const VyrButtonDataList& answers) {
    bool initialised = false;
    LocalizedVyrPopupDropdown* popup = MakeDropdown(skin, title, text, answers, initialised);
    if (initialised) popup->SetOptions(lines);
    return Push(popup, initialised);
}

LocalizedVyrPopupDropdown* LocalizedVyrPopupManager::MakeDropdown(Skin skin, const Engine::LocalizedText& title,
                                                                  const Engine::LocalizedText& text,
                                                                  const VyrButtonDataList& answers,
                                                                  bool& initialised) {
    auto* popup = CreatePopup<LocalizedVyrPopupDropdown>(_localizedDropdownPopupPrefab);
    // A non-null popup may still have failed to initialise, hence the separate flag: callers fill
    // the popup only when it is true.
    initialised = popup && popup->Initialize(this, skin, title, text, answers);
    return popup;
}

// The type of `options` picks the SetOptions overload at compile time. The template is defined in
// this source file, so only calls made here can instantiate it.
template <class Options>
LocalizedVyrPopupDropdown* LocalizedVyrPopupManager::ShowFilled(Skin skin, const Engine::LocalizedText& title,
                                                                const Engine::LocalizedText& text,
                                                                const Options& options,
                                                                const Engine::Template& lineTemplate,
                                                                const VyrObject& activeValue,
                                                                const VyrButtonDataList& answers) {
    bool initialised = false;
    LocalizedVyrPopupDropdown* popup = MakeDropdown(skin, title, text, answers, initialised);
    if (initialised) {
        popup->SetOptions(options, lineTemplate);
        // The selection comes after SetOptions because the lines it chooses among must exist
        // first.
        if (!activeValue.isNull()) popup->SetActiveOption(activeValue);
    }
    return Push(popup, initialised);
}

}  // namespace VyrUI::Popup::Localized
