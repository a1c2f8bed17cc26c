/*
 * Clicks on a laid-out label with two links and checks what VyrHyperlinks logs and which addresses
 * reach the launcher. A click logs the index of the link under it, or -1, followed by the link's
 * identifier and text. Only http and https identifiers are then opened; others end in a warning. A
 * recording launcher stands in for the system's, so no browser is started.
 */
#include "vyrspace/tools/Text/VyrHyperlinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace {

using Engine::Vector2;
using VyrSpace::Text::VyrHyperlinks;

class VyrHyperlinksTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the backend and the UI system are ready for the frame
    // at the end.
    VyrHyperlinksTest() {
        Engine::Element& element = world.CreateRoot("Rules");
        element.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        element.SetPivot({0.f, 0.f});
        element.SetAnchoredPosition({20.f, 30.f});
        element.SetSizeDelta({360.f, 40.f});
        label = &element.AddComponent<Engine::Label>();
        label->SetFontSize(20.f);
        // The two links differ in their quotes as well as their scheme, so both ways of writing
        // the attribute are parsed.
        label->SetText("Read <link=\"https://rules.example/v5\">the rules</link> or <link='file:///etc/passwd'>this</link>.");
        element.AddComponent<VyrHyperlinks>();
        backend.RunFrame();
    }
    // The screen point in the middle of a shown character.
    Vector2 Character(int index) const {
        const Engine::Rect screen = label->element().screenRect();
        const Engine::PaintRect box{screen.x, screen.y, screen.width, screen.height};
        // Indices count the shown text, "Read the rules or this.", without the tags. The middle
        // lies halfway between the caret before the character and the one after it, which holds as
        // long as both are on the same line.
        const Engine::PaintRect before = label->layout().CaretRect(index, box), after = label->layout().CaretRect(index + 1, box);
        return {(before.x + after.x) * 0.5f, before.y + before.height * 0.5f};
    }
    std::vector<std::string> Click(Vector2 at) {
        // Cleared before the tap and not after it, so a test can still look up the levels of the
        // lines in the log.
        log.Clear();
        backend.Tap(at);
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) lines.push_back(line.text);
        return lines;
    }

    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 400.f, 100.f};
    Engine::UISystem ui{world};
    Engine::Label* label = nullptr;
    std::vector<std::string> opened;
    // The comma expression records the address and then reports success.
    Engine::ScopedUrlLauncher launcher{[this](const std::string& address) { return opened.push_back(address), true; }};
};

TEST_F(VyrHyperlinksTest, AClickOnAWebLinkLogsItAndOpensIt) {
    const Vector2 at = Character(7);  // the "e" of "the rules"
    const auto lines = Click(at);
    ASSERT_EQ(lines.size(), 3u);
    // Only the start is compared, because the position that follows depends on the font's
    // measurements. Finding it with rfind from 0 means that the line begins with it.
    EXPECT_EQ(lines[0].rfind("OnPointerClick 0 : position (", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "ID : https://rules.example/v5");
    EXPECT_EQ(lines[2], "TEXT : the rules");
    EXPECT_EQ(opened, std::vector<std::string>{"https://rules.example/v5"});
}

TEST_F(VyrHyperlinksTest, ALinkThatIsNoWebAddressIsLoggedAndNotOpened) {
    const auto lines = Click(Character(19));  // "this"
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("OnPointerClick 1 : ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "ID : file:///etc/passwd");
    EXPECT_EQ(lines[3], "VyrHyperlinks : file:///etc/passwd is not a web address, it is not opened");
    EXPECT_EQ(log.Lines()[3].level, Engine::LogLevel::Warning);
    EXPECT_TRUE(opened.empty());
}

TEST_F(VyrHyperlinksTest, AClickOutsideAnyLinkWritesOneLine) {
    // The label reaches from x 20 to 380, so the second point is still inside the element but to
    // the right of its text.
    for (const Vector2 at : {Character(1), Vector2{370.f, 40.f}}) {  // on "Read", past the text's end
        const auto lines = Click(at);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("OnPointerClick -1 : position (", 0), 0u) << lines[0];
    }
    EXPECT_TRUE(opened.empty());
}

TEST(VyrHyperlinks, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    struct Case {
        const char* identifier;
        bool web;
    };
    // The scheme is compared without regard to case and must match up to the colon, so "httpx"
    // fails while "http:" passes with nothing after it. Leading spaces are not skipped.
    const Case cases[] = {
        {"https://example.org", true}, {"HTTP://example.org", true}, {"http:", true},
        {"ftp://example.org", false},  {"javascript:alert(1)", false}, {"file:///etc/passwd", false},
        {" https://example.org", false}, {"httpx://example.org", false}, {"--help", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(VyrHyperlinks::IsWebAddress(c.identifier), c.web) << c.identifier;
}

}  // namespace
