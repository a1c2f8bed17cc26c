/*
 * Checks how app text with simple tags becomes Pango markup, which links it holds, and how plain
 * or malformed text is made displayable. Known tags are translated, and everything else, unknown
 * tags included, is escaped so that it shows as typed. Link tags vanish from the markup and come
 * back from RichText::Links as spans. Table rows pair an input with its exact output.
 */
#include <gtest/gtest.h>

#include "engine/draw/RichText.h"

#include <vector>

namespace Engine {
namespace {

struct MarkupCase {
    const char* text;
    const char* markup;
};

TEST(RichText, TranslatesTheAppTagsToPangoMarkup) {
    // An eight digit colour splits into colour and alpha: 80 is 128 of 255, written as 50%. Three
    // digits are doubled, so F00 becomes ff0000. In the overlapping row, closing b first closes i
    // and then reopens it, as markup must nest.
    const MarkupCase cases[] = {
        {"plain", "plain"},
        {"Dice <color=#ff0000>(5 + 2)</color>", "Dice <span foreground=\"#ff0000\">(5 + 2)</span>"},
        {"<color=#F00>x</color>", "<span foreground=\"#ff0000\">x</span>"},
        {"<color=\"#00ff00\">x</color>", "<span foreground=\"#00ff00\">x</span>"},
        {"<color=#0000ff80>x</color>", "<span foreground=\"#0000ff\" fgalpha=\"50%\">x</span>"},
        {"<b>bold</b> <i>it</i> <u>u</u>", "<b>bold</b> <i>it</i> <u>u</u>"},
        {"<B>up</B>", "<b>up</b>"},
        {"<size=24>big</size>", "<span font=\"24px\">big</span>"},
        {"<size=150%>big</size>", "<span size=\"150%\">big</span>"},
        {"one\ntwo<br>three", "one\ntwo\nthree"},
        // Overlapping tags stay well-formed: the inner one is closed and reopened.
        {"<b>a<i>b</b>c</i>", "<b>a<i>b</i></b><i>c</i>"},
        // Tags left open are closed at the end.
        {"<color=#ff0000>red", "<span foreground=\"#ff0000\">red</span>"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::FromRichText(c.text), c.markup) << c.text;
}

TEST(RichText, ShowsEverythingElseLiterally) {
    // A refused opening tag opens nothing, so its closing tag is literal text too, as in the
    // color=red row. Entities are not recognised in the input: the ampersand of &amp; is itself
    // escaped.
    const MarkupCase cases[] = {
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"\"quoted\" 'single'", "&quot;quoted&quot; &apos;single&apos;"},
        {"</b> stray close", "&lt;/b&gt; stray close"},
        {"<span foreground='red'>x</span>", "&lt;span foreground=&apos;red&apos;&gt;x&lt;/span&gt;"},
        {"<color=red>x</color>", "&lt;color=red&gt;x&lt;/color&gt;"},
        {"<color=#12345>x", "&lt;color=#12345&gt;x"},
        {"<size=-3>x", "&lt;size=-3&gt;x"},
        {"<b=1>x", "&lt;b=1&gt;x"},
        {"<b", "&lt;b"},
        {"<<b>x</b>", "&lt;<b>x</b>"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::FromRichText(c.text), c.markup) << c.text;
}

TEST(RichText, LinkSpansKnowTheirTextAndWhereItIsShown) {
    struct Case {
        const char* text;
        const char* markup;
        std::vector<RichTextLink> links;
    };
    // Positions count shown characters, not bytes or markup: é is one, a <br> is one, and x&y is
    // three although its markup is longer. So link two starts at 2. Nested links are listed in the
    // order they open, outer before inner.
    const Case cases[] = {
        {"See <link=\"https://a.example\">the rules</link>.", "See the rules.", {{"https://a.example", "the rules", 4, 9}}},
        {"<link=one>é</link><br><link='two'><b>x&y</b></link>", "é\n<b>x&amp;y</b>", {{"one", "é", 0, 1}, {"two", "x&y", 2, 3}}},
        // Characters shown for text that is no tag count too; a link left open ends with the text.
        {"a < b <link=id>c", "a &lt; b c", {{"id", "c", 6, 1}}},
        // Overlapping with other tags, the link keeps its own span.
        {"<b>x<link=l>y</b>z</link>", "<b>xy</b>z", {{"l", "yz", 1, 2}}},
        {"<link=outer>a<link=inner>b</link>c</link>", "abc", {{"outer", "abc", 0, 3}, {"inner", "b", 1, 1}}},
        {"<link=>x</link>", "&lt;link=&gt;x&lt;/link&gt;", {}},  // a link names something
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::FromRichText(c.text), c.markup) << c.text;
        const auto links = RichText::Links(c.text);
        // Asserts, because the loop below indexes the expected links by the actual count.
        ASSERT_EQ(links.size(), c.links.size()) << c.text;
        for (size_t k = 0; k < links.size(); ++k) {
            EXPECT_EQ(links[k].id, c.links[k].id) << c.text;
            EXPECT_EQ(links[k].text, c.links[k].text) << c.text;
            EXPECT_EQ(links[k].firstCharacter, c.links[k].firstCharacter) << c.text;
            EXPECT_EQ(links[k].characterCount, c.links[k].characterCount) << c.text;
        }
    }
}

TEST(RichText, PlainTextIsAlwaysEscaped) {
    const MarkupCase cases[] = {
        {"<b>&Co", "&lt;b&gt;&amp;Co"},
        {"<color=#ff0000>Nina</color>", "&lt;color=#ff0000&gt;Nina&lt;/color&gt;"},
        {"Élise ß ☾", "Élise ß ☾"},
        {"a\nb\tc", "a\nb\tc"},
    };
    // Not even known tags are translated on this path, so a name typed by a user cannot colour
    // itself.
    for (const auto& c : cases) EXPECT_EQ(RichText::FromPlainText(c.text), c.markup) << c.text;
}

TEST(RichText, SanitizesInvalidUtf8AndControlCharacters) {
    using namespace std::string_literals;
    // The expected bytes EF BF BD are U+FFFD, the replacement character.
    EXPECT_EQ(RichText::Sanitize("ok\xff"s), "ok\xEF\xBF\xBD");
    EXPECT_EQ(RichText::Sanitize("\xC3"s), "\xEF\xBF\xBD");                 // truncated sequence
    EXPECT_EQ(RichText::Sanitize("\xC0\xAF"s), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong '/'
    // One replacement for each rejected byte, not one for the whole sequence.
    EXPECT_EQ(RichText::Sanitize("\xED\xA0\x80"s), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
    // The s suffix keeps the text after the embedded NUL, and the literal is split so that c is
    // not read as another hex digit of \x7f. Control characters are dropped without a replacement,
    // but the line ending stays.
    EXPECT_EQ(RichText::Sanitize("a\0b\x01\x7f" "c\r\n"s), "abc\r\n");
    EXPECT_EQ(RichText::FromRichText("<b>\xff</b>"s), "<b>\xEF\xBF\xBD</b>");
}

}  // namespace
}  // namespace Engine
