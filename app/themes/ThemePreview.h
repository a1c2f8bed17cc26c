#pragma once
// A small card drawn in a theme that is not (yet) the active one: a title, body text, a
// button and an error text in its colours and fonts, and the contrast ratio of each of
// its text and background pairs, marked when it is below MINIMUM_TEXT_CONTRAST. Display
// only: it is painted by its owner, never by the active theme.

#include <array>
#include <string>

#include "app/themes/ThemeData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Element;
class Image;
class Label;
struct LocalizedText;
}  // namespace Engine

namespace NoctavisTools {

class SOUITextLocalizeStringCollection;

class ThemePreview : public Engine::Component {
public:
    // A text colour on a background colour, with the name it is listed under.
    struct ContrastPair {
        ThemeData::ThemeDataColor text;
        ThemeData::ThemeDataColor background;
        const Engine::LocalizedText& (SOUITextLocalizeStringCollection::*name)() const;
    };
    static const std::array<ContrastPair, 4> CONTRAST_PAIRS;

    // One listed pair: a sample of the text on its background, its ratio and its mark.
    struct ContrastRow {
        Engine::Handle<Engine::Image> sample;
        Engine::Handle<Engine::Label> sampleText;
        Engine::Handle<Engine::Label> ratio;
        Engine::Handle<Engine::Element> warning;
    };

    // Editor fields.
    Engine::Handle<Engine::Image> _card;
    Engine::Handle<Engine::Label> _title;
    Engine::Handle<Engine::Label> _body;
    Engine::Handle<Engine::Image> _button;
    Engine::Handle<Engine::Label> _buttonText;
    Engine::Handle<Engine::Label> _error;
    std::array<ContrastRow, 4> _contrastRows;  // in CONTRAST_PAIRS order

    void Show(const ThemeData& td);
    // The ratio as shown, cut (not rounded) to tenths so that 4.46 never reads 4.5.
    static std::string FormatRatio(double ratio);
};

}  // namespace NoctavisTools
