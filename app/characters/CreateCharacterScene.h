#pragma once
// The character editor: a long form in a scroll view that creates a character sheet, or
// edits or deletes a stored one. The form works on a deep copy: the stored record and its
// file change only when a save succeeds, so leaving the view any other way, or a failed
// write, leaves them exactly as they were. What the form does not show (predator type,
// humanity, hunger, resonance, a skill's other entries, rating keys outside the key
// lists) is written back unchanged.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/characters/ICharacterEditor.h"
#include "app/data/CharacterData.h"
#include "app/data/OrderedDictionary.h"
#include "app/shell/BaseView.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/services/LocalizedText.h"
#include "vyrui/VyrObject.h"

namespace Engine {
class Button;
class ContentSizeFitter;
class Element;
class ScrollRect;
}  // namespace Engine

namespace VyrUI::UIElements {
class LocalizedVyrDropDownPopup;
}

namespace NoctavisTools {

class CharacSlider;
class CustomiseDiceForm;
class DeletableCaracInline;
class FormContainer;
class LocalizedDamageableValueView;
class ManageFavRollView;
class SelectColor;
class ThemeLocalizedValidateVyrInputField;

class CreateCharacterScene : public BaseView, public ICharacterEditor {
public:
    using Errors = std::vector<Engine::LocalizedText>;

    // Template settings.
    Engine::Handle<Engine::ScrollRect> _currentScrollRect;
    Engine::Handle<Engine::Element> _parentTransform;  // the form's column; sections go to its end
    Engine::Handle<Engine::Button> _validateButton;    // outside the form
    Engine::Template _localizedVyrDropDownPopup;
    Engine::Template _localizedVyrInputFieldPrefab;  // a ThemeLocalizedValidateVyrInputField
    Engine::Template _titlePrefab;                   // a section title with a binder
    // The rows of one section of the sheet: laid out in the sheet's columns when the form is wide.
    Engine::Template _sectionPrefab;
    Engine::Template _characSliderPrefab;
    Engine::Template _deletablecharacSliderInputFieldPrefab;
    Engine::Template _addBackgroundButtonPrefab;  // a button with a binder on its caption
    Engine::Template _manageFavRollViewPrefab;
    Engine::Template _damageableValuePrefab;
    Engine::Template _deleteButtonPrefab;  // a button with a binder on its caption
    Engine::Template _exportButtonPrefab;  // the same, for a stored sheet's export
    Engine::Template _characterColorPrefab;
    Engine::Template _formContainerPrefab;  // its foldable part holds a CustomiseDiceForm
    Engine::Handle<Engine::ContentSizeFitter> _contentSizeFitter;

    NoctavisView noctavisView() const override { return NoctavisView::CharacterCreation; }
    // The form is built by Inititlize, not on start.
    void SceneStart() override {}

    // Builds the form: for `cd`, the stored record (edit mode), or for a new character (null).
    void Inititlize(std::shared_ptr<CharacterData> cd) override;
    bool isEdit() const { return _editedChracterData != nullptr; }

    // Every check in order; the error texts of those that failed. The favourite rolls
    // sharing a name are marked on the way.
    std::pair<bool, Errors> ValidData();
    // Writes the form into `cd` (a new record when null) and returns it; what the form
    // does not show stays as `cd` holds it.
    std::shared_ptr<CharacterData> GetCharacterData(std::shared_ptr<CharacterData> cd) const;

    // Letters and decimal digits of any script and the plain space; not blank.
    static bool ValidSimpleText(std::string_view text);
    // Blank, or ValidSimpleText.
    static bool ValidOrEmptySimpleText(std::string_view text);

    // Event handlers.
    void OnClanSelectionField(const VyrUI::VyrObject& entry);
    void OnCharacterValidate();
    void OnCharacterDelete();
    void OnCharacterDeleteValidate(const VyrUI::VyrObject& ignored);
    // Landscape fits the form to its minimum height with small dice, portrait to its
    // preferred height with large ones.
    void SetFormSize(bool isLandscape);

    // What tests read.
    ThemeLocalizedValidateVyrInputField* nameInputField() const { return _nameInputField.get(); }
    VyrUI::UIElements::LocalizedVyrDropDownPopup* clanSelectionField() const { return _clanSelectionField.get(); }
    ThemeLocalizedValidateVyrInputField* titleInputField() const { return _titleInputField.get(); }
    ThemeLocalizedValidateVyrInputField* sectInputField() const { return _sectInputField.get(); }
    ThemeLocalizedValidateVyrInputField* ambitionInputField() const { return _ambitionInputField.get(); }
    ThemeLocalizedValidateVyrInputField* desireInputField() const { return _desireInputField.get(); }
    LocalizedDamageableValueView* damageableHealth() const { return _damageableHealth.get(); }
    LocalizedDamageableValueView* damageableWillpower() const { return _damageableWillpower.get(); }
    SelectColor* selectColor() const { return _selectColor.get(); }
    FormContainer* formContainer() const { return _formContainer.get(); }
    CustomiseDiceForm* customiseDiceForm() const { return _customiseDiceForm.get(); }
    ManageFavRollView* manageFavRollView() const { return _manageFavRollView.get(); }
    Engine::Button* addBackgroundButton() const { return _addBackgroundButton.get(); }
    Engine::Button* deleteButton() const { return _deleteButton.get(); }
    Engine::Button* exportButton() const { return _exportButton.get(); }
    CharacSlider* characSlider(std::string_view key) const;
    std::vector<DeletableCaracInline*> backgroundSliders() const;
    const std::shared_ptr<CharacterData>& editedCharacterData() const { return _editedChracterData; }

protected:
    void OnDestroy() override;

private:
    using Field = Engine::Handle<ThemeLocalizedValidateVyrInputField>;
    enum class WriteFailure { Save, Delete };

    // The form's parts, in the order they stand on screen.
    void BuildIdentity(const CharacterData* sheet);
    void BuildRatings(const CharacterData* sheet);
    void BuildBackgrounds(const CharacterData* sheet);
    void BuildFavoriteRolls(const CharacterData* sheet);
    void BuildResources(const CharacterData* sheet);
    void BuildCustomisation(const CharacterData* sheet);

    Engine::Element& AddTitle(const Engine::LocalizedText& text);
    Engine::Element& AddSection(int maxColumns);
    Field AddTextField(Engine::Element& section, const Engine::LocalizedText& title, bool mayBeEmpty,
                       const std::optional<std::string>& text);
    // One slider per key of the list, titled with the key's label, at the sheet's rating.
    void AddSliders(Engine::Element& section, const char* keyType,
                    const std::function<std::optional<int32_t>(const std::string& key)>& rating);
    LocalizedDamageableValueView* AddTrack(Engine::Element& section, const Engine::LocalizedText& title,
                                           const DamageableStat& stat);
    void SelectClan(const std::optional<std::string>& clan);

    DeletableCaracInline* AddBackgroundRow();
    void OnAddBackgroundViewClicked();
    bool OnDeleteBackgroundViewClicked(DeletableCaracInline& row);
    void OnBackgroundViewChangeName(DeletableCaracInline& row, const std::string& text);
    void HandleBackgroundNameColoration();
    void OnValidBackgroundChanged();

    // Fills a rating table from the sliders of the lists; other keys keep their place and value.
    void ReadRatings(CharacterData::Ratings& ratings, std::span<const char* const> keyTypes) const;
    int32_t SliderRating(const std::string& key) const;
    std::string FieldText(const Field& field) const;
    // The clan field's key; none while nothing is selected.
    std::optional<std::string> ClanValue() const;
    void ShowWriteFailure(WriteFailure failure);
    void Leave();

    Field _nameInputField;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrDropDownPopup> _clanSelectionField;
    Field _titleInputField;
    Field _sectInputField;
    Field _ambitionInputField;
    Field _desireInputField;
    Engine::Handle<SelectColor> _selectColor;
    Engine::Handle<FormContainer> _formContainer;
    Engine::Handle<CustomiseDiceForm> _customiseDiceForm;
    Engine::Handle<LocalizedDamageableValueView> _damageableHealth;
    Engine::Handle<LocalizedDamageableValueView> _damageableWillpower;
    Engine::Handle<Engine::Button> _addBackgroundButton;
    Engine::Handle<Engine::Button> _deleteButton;
    Engine::Handle<Engine::Button> _exportButton;
    Engine::Handle<ManageFavRollView> _manageFavRollView;
    OrderedDictionary<Engine::Handle<CharacSlider>> _characToSlider;
    // The stored record being edited (the store's own object), none when creating.
    std::shared_ptr<CharacterData> _editedChracterData;
    // A deep copy of it, which the form's sub-forms read; none when creating.
    std::shared_ptr<CharacterData> _workingCopy;
    std::vector<Engine::Handle<DeletableCaracInline>> _backgroundSlider;
    int _landscapeListener = 0;
};

}  // namespace NoctavisTools
