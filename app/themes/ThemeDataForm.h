#pragma once
// The form of one theme: its name, two fonts and sixteen colours as "#RRGGBB" codes, a
// swatch beside each code and a preview card of the theme under the form. It edits a
// copy that its owner hands it, never a stored record; a built-in theme is shown
// read-only. Its heights follow what it shows.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/themes/ThemeData.h"
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "vyrui/VyrObject.h"

namespace Engine {
class HorizontalOrVerticalLayoutGroup;
class Image;
class LayoutElement;
struct LocalizedText;
}  // namespace Engine
namespace VyrUI::UIElements {
class LocalizedSimpleButtonView;
class LocalizedVyrDropDownPopup;
}  // namespace VyrUI::UIElements

namespace NoctavisTools {

class SOUITextLocalizeStringCollection;
class ThemePreview;

class ThemeDataForm : public Engine::Component {
public:
    using Field = Engine::Handle<ThemeLocalizedValidateVyrInputField>;
    using LayoutCallback = std::function<void()>;
    using RemoveCallback = std::function<void()>;
    using NameRule = std::function<bool(const std::string&)>;

    // A colour field with its title and the slot it edits, in the form's order.
    struct ColorField {
        Field ThemeDataForm::*field;
        ThemeData::ThemeDataColor slot;
        const Engine::LocalizedText& (SOUITextLocalizeStringCollection::*title)() const;
    };
    static const std::array<ColorField, 16> COLOR_FIELDS;

    // Editor fields.
    Engine::Handle<Engine::LayoutElement> _layoutElement;
    Engine::Handle<Engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    Engine::Handle<VyrUI::UIElements::LocalizedSimpleButtonView> _removeTheme;
    Field _themeNameInputField;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrDropDownPopup> _mainFontSelection;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrDropDownPopup> _titleFontSelection;
    Field _primaryColorInputField;
    Field _primaryColorDarkInputField;
    Field _primaryColorLightInputField;
    Field _primaryColorUltraLightInputField;
    Field _primaryOnColorTextInputField;
    Field _secondaryColorInputField;
    Field _secondaryColorDarkInputField;
    Field _secondaryColorLightInputField;
    Field _secondaryColorUltraLightInputField;
    Field _secondaryOnColorTextInputField;
    Field _neutralColorInputField;
    Field _successColorInputField;
    Field _warningColorInputField;
    Field _errorColorInputField;
    Field _typeSecondaryColorInputField;
    Field _typeSecondaryOnColorInputField;
    // Beside each colour field, in COLOR_FIELDS order: the colour its code holds.
    std::array<Engine::Handle<Engine::Image>, 16> _colorSwatches;
    Engine::Handle<ThemePreview> _preview;

    // Sets the fields up once (InitializeFields), then shows `td` when given.
    void Initialize(LayoutCallback onLayoutElementUpdate, RemoveCallback onRemoveButton, NameRule nameRule,
                    std::shared_ptr<ThemeData> td, std::optional<std::string> storeKey = std::nullopt);
    void InitializeFields(NameRule nameRule);
    // Shows `td`, a copy the form may change. `storeKey` is the key of the stored theme it
    // was copied from (none for a new theme): a built-in key makes the form read-only, and
    // only a stored user theme can be removed.
    void SetThemeData(std::shared_ptr<ThemeData> td, std::optional<std::string> storeKey);

    // The name and all sixteen codes valid.
    bool Valid() const;
    bool valid() const { return Valid(); }
    // The theme shown, the fields written into it unless it is built-in; none unless valid.
    std::shared_ptr<ThemeData> value();
    // Fonts and colours from the fields (not the name).
    void ApplyValueOnTheme();
    bool isEditable() const { return _editable; }
    const std::optional<std::string>& storeKey() const { return _storeKey; }

    // "#" and six hexadecimal digits, either case.
    static bool TestHEXColorValidity(std::string_view text);
    // A valid name that differs from the shown theme's.
    bool HasNameChanged() const;
    // The new name when it changed, else the shown theme's.
    std::string GetThemeName() const;

    void ComputeElementHeight();
    // Asks, in a warning popup, whether to remove the theme.
    void OnRemoveButton();
    void OnRemoveButtonValidate(const VyrUI::VyrObject& ignored);

private:
    // The theme as the fields stand: the shown one with every valid code and both fonts.
    ThemeData FieldValues() const;
    void OnColorTextChanged(size_t index, const std::string& text);
    void ShowSwatch(size_t index, const std::string& text);
    void UpdatePreview();

    LayoutCallback _onLayoutElementUpdate;
    RemoveCallback _onRemoveButton;
    std::shared_ptr<ThemeData> _workingOn;
    std::optional<std::string> _storeKey;
    bool _editable = false;
    bool _fieldsInitialized = false;
    bool _showing = false;
};

}  // namespace NoctavisTools
