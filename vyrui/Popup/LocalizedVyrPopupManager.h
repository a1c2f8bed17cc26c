#pragma once
// The popup manager the app uses: besides the plain forms it shows information and
// dropdown popups whose title, main text and lines are localised texts.

#include <vector>

#include "vyrui/Popup/LocalizedVyrPopupDropdown.h"
#include "vyrui/Popup/LocalizedVyrPopupText.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace VyrUI::Popup::Localized {

class LocalizedVyrPopupManager : public VyrPopupManager {
public:
    // Editor fields: templates whose roots carry the named component.
    Engine::Template _localizedInfoPopupPrefab;               // LocalizedVyrPopupText
    Engine::Template _localizedDropdownPopupPrefab;           // LocalizedVyrPopupDropdown
    Engine::Template _localizedPopupDropdownValueTextPrefab;  // LocalizedVyrPopupDropdownValueText

    // The single manager; nullptr (and an error) when it is not a localised one.
    static LocalizedVyrPopupManager* Instance();

    using VyrPopupManager::ShowDropdownPopup;
    using VyrPopupManager::ShowInfoPopup;
    // Empty texts keep the template's.
    VyrPopupText* ShowInfoPopup(Skin skin, const Engine::LocalizedText& title, const Engine::LocalizedText& text,
                                const VyrButtonDataList& answers);
    // Lines from the localised line template, or from `lineTemplate`; a null
    // `activeValue` selects no line.
    LocalizedVyrPopupDropdown* ShowDropdownPopup(Skin skin, const Engine::LocalizedText& title,
                                                 const Engine::LocalizedText& text,
                                                 const std::vector<LocalizedVyrPopupOption>& options,
                                                 const VyrObject& activeValue, const VyrButtonDataList& answers);
    LocalizedVyrPopupDropdown* ShowDropdownPopup(Skin skin, const Engine::LocalizedText& title,
                                                 const Engine::LocalizedText& text,
                                                 const std::vector<LocalizedVyrPopupOption>& options,
                                                 const Engine::Template& lineTemplate, const VyrObject& activeValue,
                                                 const VyrButtonDataList& answers);
    LocalizedVyrPopupDropdown* ShowDropdownPopup(Skin skin, const Engine::LocalizedText& title,
                                                 const Engine::LocalizedText& text,
                                                 const std::vector<VyrPopupOption>& options,
                                                 const VyrObject& activeValue, const VyrButtonDataList& answers);
    LocalizedVyrPopupDropdown* ShowDropdownPopup(Skin skin, const Engine::LocalizedText& title,
                                                 const Engine::LocalizedText& text,
                                                 const std::vector<VyrPopupOption>& options,
                                                 const Engine::Template& lineTemplate, const VyrObject& activeValue,
                                                 const VyrButtonDataList& answers);
    LocalizedVyrPopupDropdown* ShowDropdownPopup(Skin skin, const Engine::LocalizedText& title,
                                                 const Engine::LocalizedText& text,
                                                 const std::vector<VyrPopupDropDownValue*>& lines,
                                                 const VyrButtonDataList& answers);

private:
    // A localised dropdown popup, initialised, not yet filled (nullptr when it cannot be made).
    LocalizedVyrPopupDropdown* MakeDropdown(Skin skin, const Engine::LocalizedText& title,
                                            const Engine::LocalizedText& text, const VyrButtonDataList& answers,
                                            bool& initialised);
    // Fills it and puts it on the stack.
    template <class Options>
    LocalizedVyrPopupDropdown* ShowFilled(Skin skin, const Engine::LocalizedText& title,
                                          const Engine::LocalizedText& text, const Options& options,
                                          const Engine::Template& lineTemplate, const VyrObject& activeValue,
                                          const VyrButtonDataList& answers);
};

}  // namespace VyrUI::Popup::Localized
