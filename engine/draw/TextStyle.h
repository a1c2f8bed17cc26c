#pragma once
// How a piece of text looks. Sizes are logical units (pixels at scale 1).

#include <string>

#include "engine/core/Color.h"

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

enum class TextWrap {
    Wrap,      // lines break at the width
    Ellipsis,  // each line is cut at the width with "…"; only "\n" starts a new line
    NoWrap,    // lines run past the width
};

enum class FontWeight : int { Light = 300, Normal = 400, SemiBold = 600, Bold = 700 };

struct TextStyle {
    // A fontconfig family; characters it lacks come from FALLBACK_FAMILY, then any font.
    std::string fontFamily = DEFAULT_FAMILY;
    float fontSize = 16.f;
    FontWeight weight = FontWeight::Normal;
    bool italic = false;
    Color color = Color::Black();
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    TextWrap wrap = TextWrap::Wrap;
    float lineSpacing = 1.f;  // a factor of the font's line height
    // OpenType features for the whole text, in CSS syntax ("lnum" for lining figures);
    // a face without them ignores them.
    std::string fontFeatures = {};

    static constexpr const char* DEFAULT_FAMILY = "DejaVu Sans";
    static constexpr const char* FALLBACK_FAMILY = "Noto Sans";

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace Engine
