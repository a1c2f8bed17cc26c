/*
 * Checks text layout both by the numbers it reports and by the pixels it leaves on a canvas. The
 * helpers build a style, draw a text through a Painter and scan the canvas for ink, so a test can
 * compare what was measured with what was drawn. Measuring, counting lines, placing the caret and
 * finding the character under a point all go through one layout object, and several tests ask it
 * for different widths in turn to show that one call does not disturb the next. Expected sizes are
 * mostly relations between two measurements, so they do not hang on exact font metrics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/draw/TextLayout.h"
#include "engine/services/Log.h"
#include "tests/engine/draw/DrawTestSupport.h"

namespace Engine {
namespace {

// Fields other than size and wrap keep the defaults of TextStyle, so a test sets only what it is
// about.
TextStyle Style(float size = 16.f, TextWrap wrap = TextWrap::Wrap) {
    TextStyle style;
    style.fontSize = size;
    style.wrap = wrap;
    return style;
}

// A font to measure in: family, size, weight and slant.
struct FontCase {
    const char* family;
    float size;
    FontWeight weight;
    bool italic = false;
};

TextStyle StyleOf(const FontCase& c) {
    TextStyle style;
    style.fontFamily = c.family;
    style.fontSize = c.size;
    style.weight = c.weight;
    style.italic = c.italic;
    return style;
}

// The columns of the canvas (within rows y0..y1) that hold any ink.
std::pair<int, int> InkColumns(const Canvas& canvas, int y0, int y1) {
    // The range starts inside out, so the first inked pixel sets both ends. Rows without ink give
    // {width, -1}, and callers read a right end of -1 as "nothing drawn".
    int left = canvas.width(), right = -1;
    // y1 is exclusive: (0, 30) reads rows 0 to 29, the upper half of a canvas 60 high.
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.ColorAt(x, y).a > 0.3f) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
}

// Whether some fully covered pixel has that colour (glyph stems are solid).
bool HasInkOf(const Canvas& canvas, const Color& color) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (NearColor(canvas.ColorAt(x, y), color, 0.05f)) return true;
    return false;
}

// The rows of the canvas that hold any ink: the height a text is drawn at.
int InkHeight(const Canvas& canvas) {
    // Starts inside out like InkColumns, but a blank canvas comes back as 0. Ink in rows 20 to 31
    // gives 31 - 20 + 1 = 12, and blank rows between inked ones count too.
    int top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.ColorAt(x, y).a > 0.3f) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom < top ? 0 : bottom - top + 1;
}

// Uses a fresh canvas so that no earlier ink counts, and returns the height of the glyphs
// themselves. The measured height of a layout covers the whole line and could not tell a short
// figure from a tall one. The text must fit into 80 rows, since ink beyond the canvas is not seen.
int DrawnHeight(const TextStyle& style, const char* text) {
    Canvas canvas(300, 80);
    Painter painter(canvas);
    TextLayout layout(style);
    layout.SetPlainText(text);
    painter.DrawText(layout, {0, 0, 300, 80});
    return InkHeight(canvas);
}

TEST(TextLayout, FontFeaturesReachTheFaceAndSurviveRichText) {
    // The serif face draws old-style figures by default: "0" stands at x-height like "o";
    // its lining figures stand as tall as capitals.
    TextStyle style = Style(40.f, TextWrap::NoWrap);
    style.fontFamily = "EB Garamond";
    const int capitals = DrawnHeight(style, "HE");
    const int lower = DrawnHeight(style, "oxa");
    // Stops the test if the font does not tell capitals from lower case by more than three rows,
    // because the comparisons below would then prove nothing.
    ASSERT_GT(capitals, lower + 3);
    EXPECT_LT(DrawnHeight(style, "0"), capitals - 3);
    // This is the OpenType tag for lining figures, so the same "0" has to grow to the height of
    // the capitals, within two rows.
    style.fontFeatures = "lnum";
    EXPECT_NEAR(DrawnHeight(style, "0"), capitals, 2);

    // Rich text keeps the style's features under its own spans, and a later style change
    // reaches text already set.
    Canvas canvas(300, 80);
    Painter painter(canvas);
    TextStyle plain = style;
    // Starting without the feature makes the final height depend on SetStyle: had the first style
    // stuck, the zeros would stay more than three rows below the capitals.
    plain.fontFeatures.clear();
    TextLayout layout(plain);
    layout.SetRichText("0<color=#ff0000>0</color>");
    layout.SetStyle(style);
    painter.DrawText(layout, {0, 0, 300, 80});
    EXPECT_NEAR(InkHeight(canvas), capitals, 2);
}

TEST(TextLayout, MeasuresGrowWithTextAndSize) {
    TextLayout layout(Style());
    layout.SetPlainText("Roll");
    const Vector2 small = layout.Measure();
    layout.SetPlainText("Roll the dice");
    const Vector2 longer = layout.Measure();
    EXPECT_GT(small.x, 10.f);
    EXPECT_GT(longer.x, small.x * 2.f);
    // Both texts are a single line in the same font, so only the width may differ.
    EXPECT_FLOAT_EQ(longer.y, small.y);
    layout.SetStyle(Style(32.f));
    // The layout still holds the longer text, so longer.x is the base. Going from size 16 to 32
    // doubles both measures, with 5 % of slack in width and 10 % in height.
    EXPECT_NEAR(layout.Measure().x, longer.x * 2.f, longer.x * 0.05f);
    EXPECT_NEAR(layout.Measure().y, small.y * 2.f, small.y * 0.1f);
    layout.SetPlainText("one\ntwo");
    EXPECT_EQ(layout.LineCount(), 2);
    const float twoLines = layout.Measure().y;
    TextStyle spaced = Style(32.f);
    spaced.lineSpacing = 1.5f;
    layout.SetStyle(spaced);
    // The bound lies well under 1.5 because the spacing need not stretch both lines. If only the
    // step between them grew, two lines would take 2.5 line heights instead of 2, a ratio of 1.25.
    EXPECT_GT(layout.Measure().y, twoLines * 1.2f);
    layout.SetPlainText("");
    // Only the width drops to zero. An empty layout keeps the height of a line, which a later test
    // checks.
    EXPECT_EQ(layout.Measure().x, 0.f);
}

TEST(TextLayout, WrapsUnderAWidthAndEllipsisKeepsOneLine) {
    const std::string text = "Hunger dice replace normal dice one for one in every pool";
    TextLayout wrapped(Style());
    wrapped.SetPlainText(text);
    // Without a width the text does not break even in Wrap mode, so this is the size of a single
    // line and the base for the checks below.
    const Vector2 oneLine = wrapped.Measure();
    const Vector2 narrow = wrapped.Measure(120.f);
    EXPECT_LE(narrow.x, 120.f);
    EXPECT_GE(wrapped.LineCount(120.f), 3);
    // Lines stack without extra space: a text broken into 4 lines must be 4 times as high as
    // oneLine, give or take one unit.
    EXPECT_NEAR(narrow.y, oneLine.y * static_cast<float>(wrapped.LineCount(120.f)), 1.f);
    // Compared exactly, since the preferred sizes must be the same measurements: the width without
    // a limit, and the height under the limit given.
    EXPECT_EQ(wrapped.PreferredWidth(), oneLine.x);
    EXPECT_EQ(wrapped.PreferredHeight(120.f), narrow.y);
    const int lines = wrapped.LineCount(120.f);
    wrapped.Measure();  // measures are remembered: the count must not read a stale layout
    EXPECT_EQ(wrapped.LineCount(120.f), lines);
    EXPECT_EQ(wrapped.LineCount(), 1);

    TextLayout cut(Style(16.f, TextWrap::Ellipsis));
    cut.SetPlainText(text);
    EXPECT_LE(cut.Measure(120.f).x, 120.f);
    EXPECT_EQ(cut.LineCount(120.f), 1);
    // Ellipsis shortens the text instead of breaking it, so the height stays that of one line.
    EXPECT_FLOAT_EQ(cut.Measure(120.f).y, oneLine.y);

    TextLayout overflow(Style(16.f, TextWrap::NoWrap));
    overflow.SetPlainText(text);
    // NoWrap takes no notice of the width: the text keeps its full length and runs past 120.
    EXPECT_FLOAT_EQ(overflow.Measure(120.f).x, oneLine.x);
}

TEST(TextLayout, RichTagsAreNotShownButPlainTextShowsThem) {
    TextLayout rich(Style());
    rich.SetRichText("<b>&Co</b>");
    TextLayout plain(Style());
    plain.SetPlainText("<b>&Co</b>");
    // The tags vanish and "&Co" remains. A bare ampersand is not valid Pango markup, so it has to
    // be escaped before the text gets there.
    EXPECT_EQ(rich.charCount(), 3);
    // Plain text keeps the tags as characters: 3 for the opening tag, 3 for "&Co" and 4 for the
    // closing tag make 10.
    EXPECT_EQ(plain.charCount(), 10);
    EXPECT_TRUE(rich.isRichText());
    EXPECT_EQ(plain.text(), "<b>&Co</b>");
    // Switching back to plain text drops the bold of the markup.
    TextLayout reused(Style());
    reused.SetRichText("<b>Wide</b>");
    const float bold = reused.Measure().x;
    reused.SetPlainText("Wide");
    EXPECT_LT(reused.Measure().x, bold);
}

TEST(TextLayout, EveryRichTagGivesMarkupPangoAccepts) {
    // Several entries are not well formed: crossed bold and italic, a colour left open, a bare <
    // and &, and a closing tag without an opening one. Pango's parser refuses such input as it
    // stands, so the layout has to mend or escape it first.
    const char* texts[] = {"<color=#ff0000>(5 + 2)</color>", "<color=#0000ff80>half</color>", "<b>a<i>b</b>c</i>",
                           "<size=32>H</size>", "<size=50%>H</size>", "<u>line</u><br>next", "<color=#ff0000>open",
                           "a < b & c", "</i>stray"};
    // Has to exist before the loop, so that a message logged while one of the texts is read gets
    // caught.
    LogCapture log;
    for (const char* text : texts) {
        TextLayout layout(Style());
        layout.SetRichText(text);
        EXPECT_GT(layout.charCount(), 0) << text;
    }
    EXPECT_FALSE(log.Contains("Could not read rich text"));
    TextLayout normal(Style()), big(Style());
    normal.SetRichText("H");
    big.SetRichText("<size=32>H</size>");
    // The tag gives an absolute size of 32, twice the 16 of Style(), so the glyph should be twice
    // as wide.
    EXPECT_NEAR(big.Measure().x, normal.Measure().x * 2.f, normal.Measure().x * 0.1f);
}

TEST(TextLayout, TheAppFontsResolveAndMissingCharactersFallBack) {
    EXPECT_EQ(TextLayout::ResolveFamily("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(TextLayout::ResolveFamily("EB Garamond"), "EB Garamond");
    // The answer is the name of the face that was found, which need not be the name asked for.
    EXPECT_EQ(TextLayout::ResolveFamily("Blankenburg"), "Blankenburg_UNZ1A");
    EXPECT_EQ(TextLayout::ResolveFamily("Noto Sans"), "Noto Sans");
    // A family that does not exist must still lead to a font that can be measured, and accents,
    // dash and moon must be found in some font whatever the family.
    for (const char* family : {"DejaVu Sans", "EB Garamond", "Blankenburg", "No Such Family", ""}) {
        TextStyle style = Style();
        style.fontFamily = family;
        TextLayout layout(style);
        layout.SetPlainText("Élise é ß ☾ — Nosferatu");
        EXPECT_EQ(layout.unknownGlyphCount(), 0) << family;
        EXPECT_GT(layout.Measure().x, 0.f);
    }
}

// Fonts are resolved ahead as styles are set: a batch of styles new to the process, all
// set before anything is measured, must measure exactly as each does on its own later,
// and still fall back for characters their family lacks.
TEST(TextLayout, StylesSetTogetherBeforeMeasuringMeasureAsAlone) {
    // No other test in this file uses these fractional sizes. Keep it so: a font already resolved
    // by an earlier test could hide a difference between the batch and the single layout.
    const FontCase cases[] = {
        {"DejaVu Sans", 9.5f, FontWeight::Normal, false},  {"DejaVu Sans", 17.25f, FontWeight::SemiBold, false},
        {"DejaVu Sans", 21.5f, FontWeight::Light, true},   {"EB Garamond", 13.5f, FontWeight::Bold, false},
        {"EB Garamond", 27.75f, FontWeight::Normal, true}, {"Blankenburg", 41.5f, FontWeight::Normal, false},
        {"No Such Family", 15.5f, FontWeight::Normal, false},
    };
    const std::string text = "Élise ☾ 0123 — Nosferatu";
    // Nothing is reserved, so the vector relocates layouts as it grows. A layout must stay usable
    // when it is relocated between styling and measuring.
    std::vector<TextLayout> together;
    for (const FontCase& c : cases) {
        together.emplace_back(StyleOf(c));
        together.back().SetPlainText(text);
    }
    // Begins only when all styles and texts are set. Measuring inside the first loop would have
    // the fonts resolved one at a time and miss the case under test.
    for (size_t i = 0; i < together.size(); ++i) {
        const Vector2 size = together[i].Measure();
        EXPECT_EQ(together[i].unknownGlyphCount(), 0) << cases[i].family << " " << cases[i].size;
        TextLayout alone(StyleOf(cases[i]));
        alone.SetPlainText(text);
        // Compared without tolerance: the same font at the same size gives the same numbers, while
        // a margin would let a similar substitute pass.
        EXPECT_EQ(alone.Measure().x, size.x) << cases[i].family << " " << cases[i].size;
        EXPECT_EQ(alone.Measure().y, size.y) << cases[i].family << " " << cases[i].size;
        EXPECT_EQ(alone.Measure(60.f).y, together[i].Measure(60.f).y);
    }
}

// Layouts styled before they have text (their fonts are asked for once text comes), some
// left empty or dropped meanwhile, measure as a layout styled and filled in one go.
TEST(TextLayout, LayoutsStyledBeforeTheirTextMeasureAsAlone) {
    const FontCase cases[] = {
        {"DejaVu Sans", 11.75f, FontWeight::Bold},
        {"EB Garamond", 19.25f, FontWeight::SemiBold},
        {"Blankenburg", 33.5f, FontWeight::Normal},
    };
    const std::string text = "Aurélien ☾ 4567 — Toreador";
    std::vector<TextLayout> filledLater, leftEmpty;
    for (const FontCase& c : cases) {
        filledLater.emplace_back(StyleOf(c));
        leftEmpty.emplace_back(StyleOf(c));
        // Goes out of scope at the end of each pass, never filled or measured, so nothing noted
        // for its font may rely on the layout living on.
        TextLayout dropped(StyleOf(c));
    }
    // Puts a real measurement between styling and filling, at a time when the layouts above still
    // have no text.
    TextLayout other(Style(14.5f));
    other.SetPlainText("first measure");
    EXPECT_GT(other.Measure().x, 0.f);
    for (TextLayout& layout : filledLater) layout.SetPlainText(text);
    for (size_t i = 0; i < std::size(cases); ++i) {
        TextLayout alone(StyleOf(cases[i]));
        alone.SetPlainText(text);
        EXPECT_EQ(filledLater[i].Measure().x, alone.Measure().x) << cases[i].family;
        EXPECT_EQ(filledLater[i].Measure().y, alone.Measure().y) << cases[i].family;
        EXPECT_EQ(filledLater[i].unknownGlyphCount(), 0) << cases[i].family;
        // An empty text is one line high in its own font.
        TextLayout aloneEmpty(StyleOf(cases[i]));
        EXPECT_GT(leftEmpty[i].Measure().y, 0.f) << cases[i].family;
        EXPECT_EQ(leftEmpty[i].Measure().y, aloneEmpty.Measure().y) << cases[i].family;
    }
}

TEST(TextLayout, CaretPositionsAndIndicesAreInverse) {
    TextLayout layout(Style());
    // In UTF-8 this is 2 + 1 + 1 + 3 + 1 = 8 bytes but 5 characters, so an index that counted
    // bytes would fail at once.
    layout.SetPlainText("Éa ☾b");  // multi-byte characters count as one
    ASSERT_EQ(layout.charCount(), 5);
    const PaintRect box{10, 5, 300, 40};
    float previous = -1.f;
    // Runs to 5 inclusive: five characters have six caret positions, the last one behind the "b".
    for (int i = 0; i <= 5; ++i) {
        const PaintRect caret = layout.CaretRect(i, box);
        EXPECT_GT(caret.x, previous) << i;
        EXPECT_GT(caret.height, 10.f);
        // The point lies a tenth of a unit right of the caret, much nearer to it than to the next
        // one, so it must map back to the same index.
        EXPECT_EQ(layout.IndexAt({caret.x + 0.1f, caret.y + caret.height / 2}, box), i) << i;
        previous = caret.x;
    }
    EXPECT_FLOAT_EQ(layout.CaretRect(0, box).x, 10.f);
    // With the box's left edge of 10 taken off, the last caret stands exactly at the measured
    // width.
    EXPECT_FLOAT_EQ(layout.CaretRect(5, box).x - 10.f, layout.Measure().x);
    // An index past the end is held at the last position. IndexAt likewise answers with the
    // nearest end for points outside the text, while CharacterAt gives -1 there.
    EXPECT_EQ(layout.CaretRect(99, box), layout.CaretRect(5, box));
    EXPECT_EQ(layout.IndexAt({0, 0}, box), 0);
    EXPECT_EQ(layout.IndexAt({500, 20}, box), 5);
}

TEST(TextLayout, ThePointOverACharacterNamesItAndAPointOffTheTextNamesNone) {
    TextLayout layout(Style(20.f));
    layout.SetRichText("<b>ab</b>cd\nef");
    const PaintRect box{10.f, 10.f, 300.f, 100.f};
    // Tags do not count, so the indices are a 0, b 1, c 2, d 3, the line break 4, e 5 and f 6.
    for (int index = 0; index < layout.charCount(); ++index) {
        if (index == 4) continue;  // the line break
        const PaintRect before = layout.CaretRect(index, box), after = layout.CaretRect(index + 1, box);
        // Aims halfway between the carets on either side of the character. If they stand on
        // different lines their x values cannot be averaged, so the point is set two units right
        // of the first.
        const float x = after.y == before.y ? (before.x + after.x) * 0.5f : before.x + 2.f;
        EXPECT_EQ(layout.CharacterAt({x, before.y + before.height * 0.5f}, box), index) << index;
    }
    const PaintRect first = layout.CaretRect(0, box);
    EXPECT_EQ(layout.CharacterAt({first.x - 5.f, first.y + 5.f}, box), -1);         // left of the text
    EXPECT_EQ(layout.CharacterAt({box.x + 250.f, first.y + 5.f}, box), -1);         // past the line's end
    EXPECT_EQ(layout.CharacterAt({first.x + 2.f, box.y + box.height - 2.f}, box), -1);  // below the lines
}

TEST(TextLayout, CaretFollowsTheAlignmentInEveryWrapMode) {
    const PaintRect box{20, 0, 300, 40};
    for (TextWrap wrap : {TextWrap::Wrap, TextWrap::Ellipsis, TextWrap::NoWrap}) {
        TextStyle style = Style(16.f, wrap);
        style.horizontalAlignment = HorizontalAlignment::Center;
        style.verticalAlignment = VerticalAlignment::Middle;
        TextLayout layout(style);
        layout.SetPlainText("Willpower");
        // The word fits into 300 on one line, so the wrap mode must make no difference to its size
        // or place.
        const Vector2 size = layout.Measure(box.width);
        const PaintRect first = layout.CaretRect(0, box);
        // Half of the free width goes to the left: a text 80 wide would start at 20 + (300 - 80) /
        // 2 = 130. The vertical check works the same way.
        EXPECT_NEAR(first.x, box.x + (box.width - size.x) / 2.f, 0.5f) << static_cast<int>(wrap);
        EXPECT_NEAR(first.y, box.y + (box.height - size.y) / 2.f, 0.5f) << static_cast<int>(wrap);
        EXPECT_NEAR(layout.CaretRect(layout.charCount(), box).x, first.x + size.x, 0.5f);
        // A point in the empty margin left of centred text belongs to the first caret position.
        EXPECT_EQ(layout.IndexAt({first.x - 5.f, 20.f}, box), 0);
    }
}

TEST(TextLayout, PaintsInItsColourAlignedInTheBox) {
    Canvas canvas(200, 60);
    Painter painter(canvas);
    TextStyle style = Style(20.f, TextWrap::NoWrap);
    style.color = RED;
    style.horizontalAlignment = HorizontalAlignment::Right;
    style.verticalAlignment = VerticalAlignment::Bottom;
    TextLayout layout(style);
    layout.SetPlainText("HHH");
    painter.DrawText(layout, {0, 0, 200, 60});
    const auto [left, right] = InkColumns(canvas, 0, 60);
    // Ink from beyond column 140 up to at least column 190 of 200 shows right alignment; centred,
    // the same text would lie around column 100.
    EXPECT_GT(left, 140);
    EXPECT_GE(right, 190);
    const auto [topLeft, topRight] = InkColumns(canvas, 0, 30);
    EXPECT_EQ(topRight, -1);  // bottom aligned: nothing in the upper half
    EXPECT_TRUE(HasInkOf(canvas, RED));

    // The red text has to go first, or its pixels would widen the ink range and be found by the
    // last check.
    canvas.Clear();
    style.horizontalAlignment = HorizontalAlignment::Center;
    layout.SetStyle(style);
    painter.DrawText(layout, {0, 0, 200, 60}, BLUE);
    const auto [cLeft, cRight] = InkColumns(canvas, 0, 60);
    EXPECT_NEAR((cLeft + cRight) / 2.f, 100.f, 3.f);
    EXPECT_TRUE(HasInkOf(canvas, BLUE));
    EXPECT_FALSE(HasInkOf(canvas, RED));  // the colour given to DrawText wins over the style's
}

TEST(TextLayout, PaintsAtTheBoxWidthWhateverWasMeasuredBefore) {
    Canvas canvas(300, 120);
    Painter painter(canvas);
    TextLayout layout(Style());
    layout.SetPlainText("Hunger dice replace normal dice one for one");
    const float height = layout.Measure(120.f).y;
    // The last measure has no width limit, so a painter that reused it would draw one long line
    // far past column 120.
    layout.Measure();  // a layout pass asking for the preferred width in between
    painter.DrawText(layout, {0, 0, 120, 120});
    const auto [left, right] = InkColumns(canvas, 0, 120);
    EXPECT_LT(right, 121);
    // Looks only at the last 20 rows of the measured height, about one line at this size. A right
    // end of -1 would mean that the wrapped text stops short of what was measured.
    EXPECT_GT(InkColumns(canvas, static_cast<int>(height) - 20, static_cast<int>(height)).second, 0);  // last line drawn
}

TEST(TextLayout, ColourSpansAndFadesPaint) {
    Canvas canvas(240, 40);
    Painter painter(canvas);
    TextStyle style = Style(24.f, TextWrap::NoWrap);
    TextLayout layout(style);
    layout.SetRichText("<color=#00ff00>HHHH</color>");
    painter.PushAlpha(0.5f);
    painter.DrawText(layout, {0, 0, 240, 40});
    painter.PopAlpha();
    float maxAlpha = 0.f;
    bool green = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 240; ++x) {
            const Color c = canvas.ColorAt(x, y);
            maxAlpha = std::max(maxAlpha, c.a);
            // ColorAt gives the colour apart from its alpha: green at half alpha still has g near
            // 1. The alpha limit leaves out faint edge pixels.
            green |= c.a > 0.4f && c.g > 0.9f && c.r < 0.1f;
        }
    EXPECT_TRUE(green);
    EXPECT_NEAR(maxAlpha, 0.5f, 0.02f);  // the span's own colour fades too
}

}  // namespace
}  // namespace Engine
