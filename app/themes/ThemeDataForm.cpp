/*
 * Shows a theme in editable fields, previews edits live and hands the edited theme back on
 * request. Initialize wires the fields once; SetThemeData then pushes a theme into them while
 * _showing holds the preview back. After that, a colour or font change runs through the listeners
 * to UpdatePreview, which paints a temporary theme built by FieldValues. Edits reach _workingOn
 * only through ApplyValueOnTheme, which value() calls for an editable theme. The name takes a
 * separate path and is read through GetThemeName. COLOR_FIELDS drives the loops over the colours.
 */
#include "app/themes/ThemeDataForm.h"

#include <utility>

#include "app/characters/ColorDataForm.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/FormPopups.h"
#include "app/themes/StackHeight.h"
#include "app/themes/ThemePreview.h"
#include "engine/core/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "vyrspace/json/ColorTool.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/SimpleButtonView.h"

namespace NoctavisTools {

namespace {

using Slot = ThemeData::ThemeDataColor;
using Texts = SOUITextLocalizeStringCollection;
using VyrUI::UIElements::LocalizedVyrDropDownPopup;
using VyrUI::UIElements::LocalizedVyrDropdownPair;
using VyrUI::Popup::VyrButtonData;

constexpr FontKey FONT_KEYS[] = {FontKey::Default, FontKey::V5Text, FontKey::V5Title};

void SetUpFontSelection(LocalizedVyrDropDownPopup* selection, const Engine::LocalizedText& title) {
    if (!selection) return;
    const Texts& txt = ApplicationManager::txt();
    selection->SetLocalizedTitle(title);
    selection->SetLocalizedPopupConfirmAction(txt.select());
    selection->SetLocalizedPopupCancelAction(txt.cancel());
    std::vector<LocalizedVyrDropdownPair> fonts;
    // Boxed as FontKey because ChosenFont unboxes the active value with As<FontKey>; another type
    // here would make it use its fallback.
    for (const FontKey key : FONT_KEYS) fonts.emplace_back(txt.GetFontName(key), VyrUI::VyrObject::Box(key));
    selection->SetDropdownValues(fonts);
}

void ShowFont(LocalizedVyrDropDownPopup* selection, FontKey key, bool editable) {
    if (!selection) return;
    selection->SetDropdownActiveValue(VyrUI::VyrObject::Box(key));
    selection->SetDropdownInteractible(editable);
}

// The fallback covers a missing dropdown as well as an active value that holds no FontKey.
FontKey ChosenFont(const LocalizedVyrDropDownPopup* selection, FontKey fallback) {
    const FontKey* key = selection ? selection->dropdownValue().As<FontKey>() : nullptr;
    return key ? *key : fallback;
}

// A missing field counts as invalid, so one unset handle is enough to make Valid() false and
// value() null.
bool FieldValid(const ThemeDataForm::Field& field) { return field && field->validText(); }

std::string FieldText(const ThemeDataForm::Field& field) { return field ? field->inputFieldValue() : std::string(); }

}  // namespace

// Row order matters: a row's index is also its index into _colorSwatches, so moving a row without
// its swatch paints the colour beside the wrong field.
const std::array<ThemeDataForm::ColorField, 16> ThemeDataForm::COLOR_FIELDS{{
    {&ThemeDataForm::_primaryColorInputField, Slot::primaryColor, &Texts::primaryColor},
    {&ThemeDataForm::_primaryColorDarkInputField, Slot::primaryColorDark, &Texts::primaryColorDark},
    {&ThemeDataForm::_primaryColorLightInputField, Slot::primaryColorLight, &Texts::primaryColorLight},
    {&ThemeDataForm::_primaryColorUltraLightInputField, Slot::primaryColorUltraLight, &Texts::primaryColorUltraLight},
    {&ThemeDataForm::_primaryOnColorTextInputField, Slot::primaryOnColorText, &Texts::primaryOnTextColor},
    {&ThemeDataForm::_secondaryColorInputField, Slot::secondaryColor, &Texts::secondaryColor},
    {&ThemeDataForm::_secondaryColorDarkInputField, Slot::secondaryColorDark, &Texts::secondaryColorDark},
    {&ThemeDataForm::_secondaryColorLightInputField, Slot::secondaryColorLight, &Texts::secondaryColorLight},
    {&ThemeDataForm::_secondaryColorUltraLightInputField, Slot::secondaryColorUltraLight,
     &Texts::secondaryColorUltraLight},
    {&ThemeDataForm::_secondaryOnColorTextInputField, Slot::secondaryOnColorText, &Texts::secondaryOnTextColor},
    {&ThemeDataForm::_neutralColorInputField, Slot::neutral, &Texts::neutralColor},
    {&ThemeDataForm::_successColorInputField, Slot::success, &Texts::successColor},
    {&ThemeDataForm::_warningColorInputField, Slot::warning, &Texts::warningColor},
    {&ThemeDataForm::_errorColorInputField, Slot::errors, &Texts::errorColor},
    {&ThemeDataForm::_typeSecondaryColorInputField, Slot::typeSecondaryColor, &Texts::typeSecondaryColor},
    {&ThemeDataForm::_typeSecondaryOnColorInputField, Slot::typeSecondaryOnColor, &Texts::typeSecondaryOnColor},
}};

// The callbacks are replaced on each call, but the name rule is ignored once the fields are set
// up, since InitializeFields then returns early.
void ThemeDataForm::Initialize(LayoutCallback onLayoutElementUpdate, RemoveCallback onRemoveButton, NameRule nameRule,
                               std::shared_ptr<ThemeData> td, std::optional<std::string> storeKey) {
    _onLayoutElementUpdate = std::move(onLayoutElementUpdate);
    _onRemoveButton = std::move(onRemoveButton);
    // Must precede SetThemeData, which selects among the dropdown values and runs the validation
    // rules installed here.
    InitializeFields(std::move(nameRule));
    if (td) SetThemeData(std::move(td), std::move(storeKey));
    else ComputeElementHeight();
}

void ThemeDataForm::InitializeFields(NameRule nameRule) {
    // A validating field adds one more check per rule it is given.
    if (_fieldsInitialized) return;
    _fieldsInitialized = true;
    const Texts& txt = ApplicationManager::txt();
    if (auto* remove = _removeTheme.get())
        remove->Initialize(txt.removeTheme(), Engine::Guarded(*this, [this] { OnRemoveButton(); }));
    if (auto* name = _themeNameInputField.get()) {
        name->SetLocalizedTitle(txt.themeName());
        name->SetValidText(std::move(nameRule));
    }
    SetUpFontSelection(_mainFontSelection.get(), txt.mainFontSelection());
    SetUpFontSelection(_titleFontSelection.get(), txt.titleFontSelection());
    for (auto* selection : {_mainFontSelection.get(), _titleFontSelection.get()})
        if (selection) selection->AddListener(Engine::Guarded(*this, [this](const VyrUI::VyrObject&) { UpdatePreview(); }));
    // Each listener captures its i by value, so a later text change still finds the right swatch.
    for (size_t i = 0; i < COLOR_FIELDS.size(); ++i) {
        ThemeLocalizedValidateVyrInputField* field = (this->*COLOR_FIELDS[i].field).get();
        if (!field) continue;
        field->SetLocalizedTitle((txt.*COLOR_FIELDS[i].title)());
        field->SetValidText(&TestHEXColorValidity);
        // On the text itself: the field's own events start only once it is first shown.
        field->AddListener(VyrUI::UIElements::VyrInputField::TextCallback(
            Engine::Guarded(*this, [this, i](const std::string& text) { OnColorTextChanged(i, text); })));
    }
}

// A null theme leaves the form as it was, key and editable state included.
void ThemeDataForm::SetThemeData(std::shared_ptr<ThemeData> td, std::optional<std::string> storeKey) {
    if (!td) return;
    _workingOn = std::move(td);
    _storeKey = std::move(storeKey);
    _editable = !_storeKey || !ThemeData::isDefaultWithExtention(*_storeKey);

    // Three cases: without a key the form is editable but the button is hidden, as nothing is
    // stored to remove; a user theme's key shows the button; a built-in key hides it and locks the
    // fields.
    if (auto* remove = _removeTheme.get()) {
        remove->SetInteractible(_editable);
        remove->element().SetActive(_editable && _storeKey.has_value());
    }
    if (auto* name = _themeNameInputField.get()) {
        name->SetInteractible(_editable);
        name->SetTextValue(_workingOn->name);
        // Run explicitly so that validText(), which Valid() and HasNameChanged() read, matches the
        // text just set.
        name->PerformValidationTest();
    }
    // The preview is painted once, when every field shows the theme.
    _showing = true;
    ShowFont(_mainFontSelection.get(), _workingOn->mainFont, _editable);
    ShowFont(_titleFontSelection.get(), _workingOn->titleFont, _editable);
    for (size_t i = 0; i < COLOR_FIELDS.size(); ++i) {
        ThemeLocalizedValidateVyrInputField* field = (this->*COLOR_FIELDS[i].field).get();
        if (!field) continue;
        field->SetInteractible(_editable);
        const std::string code = VyrSpace::ColorTool::ToHTML(_workingOn->GetColor(COLOR_FIELDS[i].slot));
        field->SetTextValue(code);
        field->PerformValidationTest();
        // Painted directly, so the swatch is right whether or not setting the text reached the
        // listener.
        ShowSwatch(i, code);
    }
    // Lowered before UpdatePreview, which returns at once while the flag is set.
    _showing = false;
    UpdatePreview();
    // Comes last because the remove button may just have been shown or hidden, which can change
    // the height.
    ComputeElementHeight();
}

bool ThemeDataForm::Valid() const {
    if (!FieldValid(_themeNameInputField)) return false;
    for (const ColorField& color : COLOR_FIELDS)
        if (!FieldValid(this->*color.field)) return false;
    return true;
}

// Returns the form's own shared object, not a copy, so a later call writes into what an earlier
// caller still holds. A changed name is not in it; take that from GetThemeName.
std::shared_ptr<ThemeData> ThemeDataForm::value() {
    if (!_workingOn || !Valid()) return nullptr;
    if (_editable) ApplyValueOnTheme();
    return _workingOn;
}

void ThemeDataForm::ApplyValueOnTheme() {
    if (!_workingOn) return;
    const ThemeData fields = FieldValues();
    // Put back after the copy so that HasNameChanged keeps comparing the field with the name that
    // was shown, whatever GetValuesFrom does to it.
    const std::string name = _workingOn->name;
    _workingOn->GetValuesFrom(fields);
    _workingOn->name = name;
}

// Starts from a clone, so a slot whose code is invalid keeps the colour in _workingOn, not the
// last valid one typed. If the theme holds #000000 and the user types #112233, then deletes a
// digit, the result goes back to #000000. Without a theme the base is RedAndBlackTheme.
ThemeData ThemeDataForm::FieldValues() const {
    ThemeData theme = _workingOn ? _workingOn->GetClone() : ThemeData::RedAndBlackTheme();
    theme.mainFont = ChosenFont(_mainFontSelection.get(), theme.mainFont);
    theme.titleFont = ChosenFont(_titleFontSelection.get(), theme.titleFont);
    for (const ColorField& color : COLOR_FIELDS) {
        const Field& field = this->*color.field;
        if (!FieldValid(field)) continue;
        Engine::Color parsed;
        if (VyrSpace::ColorTool::HexaToColor(FieldText(field), parsed)) theme.SetColor(color.slot, parsed);
    }
    return theme;
}

bool ThemeDataForm::TestHEXColorValidity(std::string_view text) { return ColorDataForm::TestValidity(text); }

// An invalid name counts as unchanged, so GetThemeName then returns the shown theme's name rather
// than the rejected text.
bool ThemeDataForm::HasNameChanged() const {
    return _workingOn && FieldValid(_themeNameInputField) && FieldText(_themeNameInputField) != _workingOn->name;
}

std::string ThemeDataForm::GetThemeName() const {
    if (HasNameChanged()) return FieldText(_themeNameInputField);
    return _workingOn ? _workingOn->name : std::string();
}

void ThemeDataForm::ComputeElementHeight() {
    if (Engine::LayoutElement* layout = _layoutElement.get()) {
        const float height = StackHeight(element(), _layoutGroup.get());
        // Minimum and preferred height are set alike, so the layout is not told it may shrink the
        // form below its content. The callback comes after, so the owner sees the new heights, and
        // it runs even without a layout element.
        layout->SetMinHeight(height);
        layout->SetPreferredHeight(height);
    }
    if (_onLayoutElementUpdate) _onLayoutElementUpdate();
}

void ThemeDataForm::OnRemoveButton() {
    const Texts& txt = ApplicationManager::txt();
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    if (!popups) return;
    // Only the confirm answer carries this callback; cancel gets nullptr, so declining leaves the
    // theme alone.
    auto validate = Engine::Guarded(*this, [this](const VyrUI::VyrObject& data) { OnRemoveButtonValidate(data); });
    if (auto* popup = popups->ShowInfoPopup(VyrUI::Popup::VyrPopupBase::Skin::Warning, txt.removeTheme(),
                                            txt.removeThemeWarning(),
                                            {Answer(VyrButtonData::ButtonType::Confirm, txt.validate(), validate, true, false),
                                             Answer(VyrButtonData::ButtonType::Cancel, txt.cancel(), nullptr, false, true)}))
        popup->SetOwner(*this);
}

// The form deletes nothing itself: removal is entirely up to the owner's callback.
void ThemeDataForm::OnRemoveButtonValidate(const VyrUI::VyrObject&) {
    if (_onRemoveButton) _onRemoveButton();
}

// Receives the raw text, valid or not; the swatch and FieldValues each decide what to do with an
// invalid code.
void ThemeDataForm::OnColorTextChanged(size_t index, const std::string& text) {
    ShowSwatch(index, text);
    UpdatePreview();
}

void ThemeDataForm::ShowSwatch(size_t index, const std::string& text) {
    Engine::Image* swatch = index < _colorSwatches.size() ? _colorSwatches[index].get() : nullptr;
    if (!swatch) return;
    // An invalid code shows no colour rather than a wrong one.
    Engine::Color color = Engine::Color::Clear();
    // The test comes first, so partial input never reaches the parser: #FF0000 paints red, while
    // #FF00 leaves the swatch clear.
    if (TestHEXColorValidity(text)) VyrSpace::ColorTool::HexaToColor(text, color);
    swatch->SetColor(color);
}

void ThemeDataForm::UpdatePreview() {
    // While SetThemeData fills the fields, their listeners may fire with half the form still
    // showing the previous theme; skipping those calls avoids painting a mixture.
    if (_showing || !_workingOn) return;
    if (ThemePreview* preview = _preview.get()) preview->Show(FieldValues());
}

}  // namespace NoctavisTools
