#pragma once
// The active-theme holder: keeps the interface's theme and the registry of theme
// elements, and repaints them all when a theme is set. Also the built-in colour tables
// the colour choices are made from.

#include <memory>
#include <string>
#include <vector>

#include "app/data/ColorData.h"
#include "app/themes/ThemeData.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace NoctavisTools {

class ThemeElement;

class ApplicationThemeData : public Engine::Component {
public:
    // The active theme; none before the first SetActiveTheme.
    const ThemeData* themeData() const { return _themeData.get(); }
    // Shared with the store, which edits the record in place.
    void SetActiveTheme(std::shared_ptr<ThemeData> themeData);
    // Repaints every registered element with the active theme, in registration order.
    void UpdateThemes();
    // Registering twice keeps one entry; removing an unknown element does nothing.
    void AddThemeData(ThemeElement* element);
    void RemoveThemeData(ThemeElement* element);
    int themeElementCount() const { return static_cast<int>(_themeElements.size()); }

    // Label colours of a valid and of an invalid form value.
    static const Engine::Color VALID_FORM;
    static const Engine::Color ERROR_FORM;
    static const std::vector<std::string> PRIDE_DEFAULT;
    static const std::vector<Engine::Color> PRIDE_COLORS;
    // Shared records: never change them; take fresh ones from GenerateDefaultColorsArray.
    static const ColorData BLACK;
    static const ColorData WHITE;
    static const ColorData RED;
    static const ColorData YELLOW;
    static const ColorData GREEN;
    static const ColorData BLUE;
    static const ColorData PRIDE;
    static const std::vector<ColorData> DEFAULT_COLOR_DATA;

    // Fresh copies of Black, White, Red, Yellow, Green, Blue and Pride, in this order:
    // the named colours offered wherever a character or dice colour is picked.
    static std::vector<ColorData> GenerateDefaultColorsArray();

private:
    std::shared_ptr<ThemeData> _themeData;
    std::vector<ThemeElement*> _themeElements;
};

}  // namespace NoctavisTools
