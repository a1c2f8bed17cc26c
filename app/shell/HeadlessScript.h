#pragma once
// A short script of input for a run without a display, one step per line:
//   tap X Y        a press and release at a point (logical units)
//   key CODE       a key press by its code (27 Escape, 13 Return, 271 keypad Enter)
//   text WORDS     typed text, the rest of the line
//   drop FILE      a file dropped on the window, the rest of the line
//   wait N         N frames
//   png FILE       the frame as it stands, written as PNG
// Blank lines and lines starting with '#' are skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessBackend.h"

namespace NoctavisTools {

class HeadlessScript {
public:
    struct Step {
        enum class Kind { Tap, Key, Text, Drop, Wait, Png } kind = Kind::Wait;
        float x = 0.f, y = 0.f;
        int number = 0;    // key code or frame count
        std::string text;  // typed text or file
    };

    // The steps, or nothing with `error` naming the first bad line ("line 3: ...").
    static std::optional<HeadlessScript> Parse(std::string_view source, std::string& error);

    const std::vector<Step>& steps() const { return _steps; }
    // Plays every step; false when a PNG could not be written.
    bool Run(Engine::HeadlessBackend& backend) const;

private:
    std::vector<Step> _steps;
};

}  // namespace NoctavisTools
