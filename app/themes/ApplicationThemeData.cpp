/*
 * Holds the built-in form and character colours and repaints registered elements when the theme
 * changes. Elements join through AddThemeData and leave through RemoveThemeData; SetActiveTheme
 * stores the theme and runs UpdateThemes, which colours the focus ring first and then the
 * elements. They are held as plain pointers, so an element has to be removed before it is
 * destroyed.
 */
#include "app/themes/ApplicationThemeData.h"

#include <algorithm>
#include <utility>

#include "app/themes/ThemeElement.h"
#include "engine/ui/UISystem.h"
#include "vyrspace/json/ColorTool.h"

namespace NoctavisTools {

namespace {

std::vector<Engine::Color> ParseAll(const std::vector<std::string>& hex) {
    std::vector<Engine::Color> colors;
    colors.reserve(hex.size());
    for (const auto& text : hex) colors.push_back(VyrSpace::ColorTool::HexaToColor(text));
    return colors;
}

}  // namespace

// Defined in dependency order: each table only uses the ones above it.
const Engine::Color ApplicationThemeData::VALID_FORM = Engine::Color::Black();
const Engine::Color ApplicationThemeData::ERROR_FORM = {1.f, 0.f, 0.f, 1.f};
const std::vector<std::string> ApplicationThemeData::PRIDE_DEFAULT = {"#E40303", "#FF8C00", "#FFED00",
                                                                      "#008026", "#004DFF", "#750787"};
const std::vector<Engine::Color> ApplicationThemeData::PRIDE_COLORS = ParseAll(PRIDE_DEFAULT);
const ColorData ApplicationThemeData::BLACK("Black", Engine::Color{0.f, 0.f, 0.f, 1.f});
const ColorData ApplicationThemeData::WHITE("White", Engine::Color{1.f, 1.f, 1.f, 1.f});
const ColorData ApplicationThemeData::RED("Red", Engine::Color{1.f, 0.f, 0.f, 1.f});
const ColorData ApplicationThemeData::YELLOW("Yellow", Engine::Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f});
const ColorData ApplicationThemeData::GREEN("Green", Engine::Color{0.f, 1.f, 0.f, 1.f});
const ColorData ApplicationThemeData::BLUE("Blue", Engine::Color{0.f, 0.f, 1.f, 1.f});
const ColorData ApplicationThemeData::PRIDE("Pride", std::make_shared<std::vector<Engine::Color>>(PRIDE_COLORS));
// The call clones the seven colours above; placed before them, it would clone objects not yet
// constructed.
const std::vector<ColorData> ApplicationThemeData::DEFAULT_COLOR_DATA = GenerateDefaultColorsArray();

// Returned by value, so a caller may move from the elements, as the settings screen does, without
// moving from the constants.
std::vector<ColorData> ApplicationThemeData::GenerateDefaultColorsArray() {
    return {BLACK.GetClone(), WHITE.GetClone(), RED.GetClone(), YELLOW.GetClone(),
            GREEN.GetClone(), BLUE.GetClone(),  PRIDE.GetClone()};
}

// A null theme is stored but repaints nothing, so elements keep their last colours.
void ApplicationThemeData::SetActiveTheme(std::shared_ptr<ThemeData> themeData) {
    _themeData = std::move(themeData);
    UpdateThemes();
}

void ApplicationThemeData::UpdateThemes() {
    if (!_themeData) return;
    // The focus ring is lettered like the views' text on a halo of their background, so it
    // shows on the views and, by its halo, on whatever other colour a widget has.
    if (Engine::UISystem* ui = Engine::UISystem::current()) {
        // The current style is read first so that only line and halo change and the rest of it is
        // kept.
        Engine::FocusRingStyle ring = ui->focusRingStyle();
        ring.line = _themeData->GetColor(ThemeData::ThemeDataColor::secondaryOnColorText);
        ring.halo = _themeData->GetColor(ThemeData::ThemeDataColor::secondaryColor);
        ui->SetFocusRingStyle(ring);
    }
    // A repaint may create or destroy elements: walk a snapshot and skip the ones gone meanwhile.
    const std::vector<ThemeElement*> elements = _themeElements;
    // If repainting A removes B, the find misses B and it is skipped. An element added during the
    // walk is not in the snapshot and gets no repaint from this pass.
    for (ThemeElement* element : elements)
        if (std::find(_themeElements.begin(), _themeElements.end(), element) != _themeElements.end())
            element->UpdateTheme(*_themeData);
}

// Null and repeated registrations are ignored, so an element appears at most once and removal
// needs to erase just one place. Adding does not paint the element.
void ApplicationThemeData::AddThemeData(ThemeElement* element) {
    if (!element || std::find(_themeElements.begin(), _themeElements.end(), element) != _themeElements.end()) return;
    _themeElements.push_back(element);
}

void ApplicationThemeData::RemoveThemeData(ThemeElement* element) {
    const auto found = std::find(_themeElements.begin(), _themeElements.end(), element);
    if (found != _themeElements.end()) _themeElements.erase(found);
}

}  // namespace NoctavisTools
