// The favourite roll editor at the phone and desktop sizes, in English and French: every
// part inside the form's column, no label cut short, and the theme's colours on it. With
// NOCTAVIS_SCREENS_DIR set, the frames are also written there as PNG files.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/draw/Canvas.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/characters/FavRollFixture.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Rect;

// Compares left and right edges and ignores height. Half a unit of slack absorbs rounding in the
// layout: in an outer box from 16 to 344, an inner one from 15.6 to 344.4 passes, while one
// starting at 15.4 fails.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float E = 0.5f;
    return inner.x >= outer.x - E && inner.xMax() <= outer.xMax() + E;
}

// Every test here follows the same order: Open, then language or theme, then the content, and
// after a few frames the measuring.
class FavRollLookTest : public FavRollFixture {
protected:
    // A fixed roll, a stat roll with something chosen and one still empty (its overlay shows).
    void Fill(ManageFavRollView& editor) {
        // The order of insertion matters to the callers: the theme test takes row 0 for the named
        // fixed roll and row 2 for the unnamed, empty stat roll.
        FavRollDictionary rolls;
        rolls.Set("Quick shot", std::make_unique<FavFixedRollData>(6));
        rolls.Set("Frenzy check", std::make_unique<FavStatRollData>("COMPOSURE", "INTIMIDATION", "THIN-BLOOD_ALCHEMY",
                                                                      std::nullopt, "2"));
        // No name, no choice and a modifier of 0 make this row invalid on both counts, so its
        // title and its overlay take on the error look together.
        rolls.Set("", std::make_unique<FavStatRollData>(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "0"));
        editor.Inititlize(manager().txt().favoriteRolls(), &rolls);
        // Rectangles and text widths are read right after Fill, so the new rows need frames to be
        // laid out first.
        backend().RunFrames(3);
    }

    // The frame is drawn on each call, with or without a folder to write to; the environment
    // variable decides only about the file. A folder that exists already is no error, but one that
    // cannot be made throws and so fails the test.
    void Capture(const std::string& name) {
        backend().CaptureFrame();
        if (const char* folder = std::getenv("NOCTAVIS_SCREENS_DIR")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(Engine::WritePng(backend().frame(), std::filesystem::path(folder) / name));
        }
    }
};

struct LookCase {
    // The locale is the full display name with its code in brackets, because it serves both to
    // build the Locale and to cut the two-letter code for the file name.
    float width, height;
    const char* locale;
};

// Runs the whole app anew for each size and language. The size text built first goes into each
// message, since a bare failure would not tell which of the six cases it came from.
TEST_F(FavRollLookTest, FitsItsColumnAtEachSizeInBothLanguages) {
    for (const LookCase c : {LookCase{360.f, 640.f, "English (en)"}, LookCase{360.f, 640.f, "French (fr)"},
                             LookCase{540.f, 960.f, "English (en)"}, LookCase{540.f, 960.f, "French (fr)"},
                             LookCase{960.f, 540.f, "French (fr)"}, LookCase{1920.f, 1080.f, "English (en)"}}) {
        const std::string size = std::to_string(static_cast<int>(c.width)) + "x" +
                                 std::to_string(static_cast<int>(c.height)) + " " + c.locale;
        // Has to be set before Open, because Open starts the app.
        _screenSize = {c.width, c.height};
        ManageFavRollView& editor = Open();
        // The language changes on the still empty editor, so the rows made by Fill and the widths
        // measured later belong to that language.
        manager().SetLanguage(Locale(c.locale));
        Fill(editor);
        // The code starts at index 9 in "English (en)" and at index 8 in "French (fr)", which
        // gives names such as favrolls_360x640_en.png. A locale from another language needs its
        // own offset here.
        Capture("favrolls_" + std::to_string(static_cast<int>(c.width)) + "x" +
                std::to_string(static_cast<int>(c.height)) + "_" + std::string(c.locale).substr(c.locale[0] == 'E' ? 9 : 8, 2) +
                ".png");

        const Rect column = Must(_form).screenRect();
        const Rect viewRect = editor.element().screenRect();
        EXPECT_TRUE(Inside(viewRect, column)) << size;
        // An assertion and not an expectation: with no rows the loop below would pass without
        // having checked anything.
        ASSERT_EQ(Rows().size(), 3u) << size;
        for (DeletableFavoriteRoll* row : Rows()) {
            const Rect rowRect = row->element().screenRect();
            EXPECT_TRUE(Inside(rowRect, viewRect)) << size;
            for (Engine::Label* label : row->element().GetComponentsInChildren<Engine::Label>()) {
                const Rect r = label->element().screenRect();
                EXPECT_TRUE(Inside(r, rowRect)) << size << " " << label->element().name;
                // The box lying inside the row is not enough, as a text can be wider than its box.
                // The width the text would like is therefore held against the box, with the same
                // half unit of slack.
                EXPECT_LE(label->layout().PreferredWidth(), r.width + 0.5f)
                    << size << ": \"" << label->text() << "\" is cut short";
            }
        }
        // Starts from the editor itself, so that labels outside the rows are measured too.
        for (Engine::Label* label : editor.element().GetComponentsInChildren<Engine::Label>())
            EXPECT_LE(label->layout().PreferredWidth(), label->element().screenRect().width + 0.5f)
                << size << ": \"" << label->text() << "\" is cut short";
    }
}

TEST_F(FavRollLookTest, TheAddPopupsAnswersFitOnASmallPhone) {
    _screenSize = {360.f, 640.f};
    ManageFavRollView& editor = Open();
    manager().SetLanguage(Locale("French (fr)"));
    // Inititlize also accepts a character sheet by pointer, so a bare nullptr would not tell the
    // compiler which overload is meant.
    editor.Inititlize(manager().txt().favoriteRolls(), static_cast<const FavRollDictionary*>(nullptr));
    backend().RunFrames(2);
    Tap(Must(editor._addFavRollButton.get()));
    backend().RunFrames(2);
    Capture("favrolls_add_popup_360x640_fr.png");
    VyrUI::Popup::VyrPopupBase& popup = Must(TopPopup());
    const Rect card = popup.element().screenRect();
    // The card is held against the screen's width alone, as Inside does not look at the height.
    EXPECT_TRUE(Inside(card, {0.f, 0.f, 360.f, 640.f}));
    for (int i = 0; i < 3; ++i) {
        Engine::Element& answer = Must(popup.GetButton(i)).element();
        EXPECT_TRUE(Inside(answer.screenRect(), card)) << i;
        Engine::Label& caption = Must(answer.GetComponentInChildren<Engine::Label>());
        EXPECT_LE(caption.layout().PreferredWidth(), caption.element().screenRect().width + 0.5f)
            << "\"" << caption.text() << "\" is cut short";
    }
}

TEST_F(FavRollLookTest, WearsTheActiveTheme) {
    for (const char* file : {"RedAndBlackLight.json", "BlueAndYellow.json"}) {
        ManageFavRollView& editor = Open();
        const std::shared_ptr<ThemeData> theme = Must(manager().gameDataManager.get()).GetThemeData(file);
        // The theme is applied before Fill, so the rows are created with it already active. The
        // shared pointer stays in scope because the expected colours are read from it further
        // down.
        ASSERT_TRUE(Must(manager().gameDataManager.get()).SetApplicationTheme(Must(theme.get()), false));
        Fill(editor);
        Capture(std::string("favrolls_") + file + ".png");

        const auto& title = Must(Must(editor._title.get()).target());
        EXPECT_EQ(title.color(), theme->secondaryOnColorText) << file;
        EXPECT_EQ(Must(Must(editor._addFavRollButton.get()).GetComponent<Engine::Image>()).color(), theme->primaryColor)
            << file;
        // The unnamed row: its name's title in the error colour, its overlay half visible.
        auto& empty = RowAt<DeletableFavoriteStatRoll>(2);
        EXPECT_EQ(Must(Must(empty._validateInputField.get())._title.get()).color(), theme->errors) << file;
        Engine::Color overlay = Must(Must(empty._applyColorAlpha.get())._image.get()).color();
        // Opacity and hue are checked apart. The overlay's alpha must be EMPTY_ALPHA, which need
        // not be the alpha of the theme's error colour; overwriting it afterwards lets the
        // equality below compare the remaining channels.
        EXPECT_FLOAT_EQ(overlay.a, DeletableFavoriteStatRoll::EMPTY_ALPHA) << file;
        overlay.a = theme->errors.a;
        EXPECT_EQ(overlay, theme->errors) << file;
        // A named one: the views' text colour.
        EXPECT_EQ(Must(Must(RowAt<DeletableFavoriteFixedRoll>(0)._validateInputField.get())._title.get()).color(),
                  theme->secondaryOnColorText)
            << file;
    }
}

}  // namespace
}  // namespace NoctavisTools::Testing
