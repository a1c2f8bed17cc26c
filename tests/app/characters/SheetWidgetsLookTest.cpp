// The sheet widgets in a column at the phone and desktop sizes, in both languages and in
// the built-in themes: every widget stays inside the screen, its texts fit their labels,
// and the track's boxes wrap within the width. Set NOCTAVIS_SHEET_PNG to a folder to keep
// a capture of each case.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/characters/CharacSlider.h"
#include "app/characters/DamageBoxesView.h"
#include "app/characters/DeletableCaracInline.h"
#include "app/characters/ExtendButton.h"
#include "app/characters/FormContainer.h"
#include "app/characters/LocalizedDamageableValueView.h"
#include "app/data/GameDataManager.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/characters/SheetWidgetsFixture.h"

namespace NoctavisTools::Testing {
namespace {

// The locale is a code for FindLocale and the theme is a file name with its extension, as the
// store keys its themes. Both also go into the name of a kept capture.
struct ScreenCase {
    float width, height;
    const char* locale;
    const char* theme;
};

// A new fixture is built for each case, so the locale, theme and widgets of one case do not reach
// the next.
class SheetWidgetsLookTest : public SheetWidgetsFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Every label of the subtree whose text is wider than its rectangle on one line and
    // that does not wrap, by name.
    static void CollectCutLabels(const Engine::Element& e, std::vector<std::string>& cut) {
        // The extra unit absorbs rounding: in a label 100 wide, text that prefers 101 passes and
        // text that prefers 101.5 is listed.
        for (auto* label : e.GetComponentsInChildren<Engine::Label>())
            if (label->style().wrap != Engine::TextWrap::Wrap && !label->text().empty() &&
                label->preferredWidth() > label->element().rect().width + 1.f)
                cut.push_back(label->element().name + " \"" + label->text() + "\"");
    }
};

TEST_P(SheetWidgetsLookTest, WidgetsFitTheScreen) {
    const ScreenCase screenCase = GetParam();
    // Size, locale and theme are set before the first Make, because Make runs a frame at once and
    // the widgets should be laid out under the case's own settings from the start.
    backend.SetScreenSize(screenCase.width, screenCase.height);
    localization.SetSelectedLocale(Must(localization.FindLocale(screenCase.locale)));
    GameDataManager& store = Must(Must(ApplicationManager::Instance()).gameDataManager.get());
    // A theme that cannot be set ends the case here, as everything measured below would belong to
    // another theme.
    ASSERT_TRUE(store.SetApplicationTheme(Must(store.GetThemeData(screenCase.theme).get()), false));
    const auto& txt = ApplicationManager::txt();

    auto& strength = Make<CharacSlider>(BuildCharacSlider);
    strength.SetLocalizedTitle(txt.GetSkill("STREETWISE"));
    strength.SetSliderValue(3.f);
    auto& small = Make<CharacSlider>(BuildCharacSlider);
    small.SetLocalizedTitle(txt.disciplineThinBloodAlchemy());
    small.SetSliderValue(5.f);
    small.SetDiceImageSize(false);
    auto& row = Make<DeletableCaracInline>(BuildDeletableCaracInline);
    row.Initialize([](DeletableCaracInline&) { return true; }, {});
    row.SetTextValue("Resources");
    row.SetSliderValue(2.f);
    auto& invalid = Make<DeletableCaracInline>(BuildDeletableCaracInline);
    invalid.Initialize([](DeletableCaracInline&) { return true; }, {});
    invalid.SetTextValue("Resources");
    invalid.SetNameColor(false);
    auto& health = Make<LocalizedDamageableValueView>(BuildLocalizedDamageableValueView);
    // The first number of the stat is its count of boxes: 8 here, and 40 below to go past the
    // drawn maximum.
    health.Initialize(txt.health(), txt.total(), txt.superficialDamage(), txt.aggravatedDamage(), DamageableStat(8, 3, 2));
    auto& willpower = Make<LocalizedDamageableValueView>(BuildLocalizedDamageableValueView);
    willpower.Initialize(txt.willpower(), txt.total(), txt.superficialDamage(), txt.aggravatedDamage(),
                         DamageableStat(40, 2, 1));
    auto& form = Make<FormContainer>(BuildFormContainer);
    form.Initialize(txt.diceCustomization(), nullptr);
    // This slider is built inside the form and not in the column, so the loop below meets it
    // through the form's images and not as a widget of its own.
    Must(BuildCharacSlider(Must(form.foldableTransform())).GetComponent<CharacSlider>())
        .SetLocalizedTitle(txt.skillAcademics());
    // The tap goes to the button's centre on the screen, so it needs the positions laid out by the
    // earlier frames. The frames after it let the layout settle before anything is measured.
    Tap(Must(form._extendButton));
    backend.RunFrames(3);

    const Engine::Rect screenRect{0.f, 0.f, screenCase.width, screenCase.height};
    // Only left and right edges are checked, since a column of widgets may be taller than the
    // screen. At width 360 a right edge may reach 360.5.
    for (int i = 0; i < column->childCount(); ++i) {
        const Engine::Element& widget = *column->GetChild(i);
        const Engine::Rect r = widget.screenRect();
        EXPECT_GE(r.x, 0.f) << widget.name;
        EXPECT_LE(r.xMax(), screenRect.width + 0.5f) << widget.name;
        for (auto* child : widget.GetComponentsInChildren<Engine::Image>())
            EXPECT_LE(child->element().screenRect().xMax(), r.xMax() + 0.5f) << widget.name << "/" << child->element().name;
    }
    // The labels are gathered first, so that one failure names all the cut ones together.
    std::vector<std::string> cut;
    CollectCutLabels(*column, cut);
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    // Forty boxes are cut to the drawn maximum, and the rows stay inside the track.
    auto& boxes = Must(willpower._damageBoxes);
    // Drawn and hidden boxes must add up to the 40 asked for.
    EXPECT_EQ(boxes.boxCount(), DamageBoxesView::MAX_BOXES);
    EXPECT_EQ(boxes.hiddenCount(), 40 - DamageBoxesView::MAX_BOXES);
    EXPECT_LE(Must(boxes.element().Find("Hidden")).screenRect().xMax(), boxes.element().screenRect().xMax() + 0.5f);

    // The first case is kept as sheet_widgets_360x640_en_RedAndBlack.png: the casts drop the
    // decimals and stem() drops the theme's extension.
    if (const char* folder = std::getenv("NOCTAVIS_SHEET_PNG")) {
        backend.CaptureFrame();
        const std::string file = "sheet_widgets_" + std::to_string(static_cast<int>(screenCase.width)) + "x" +
                                 std::to_string(static_cast<int>(screenCase.height)) + "_" +
                                 std::string(screenCase.locale).substr(0, 2) + "_" +
                                 std::filesystem::path(screenCase.theme).stem().string() + ".png";
        EXPECT_TRUE(Engine::WritePng(backend.frame(), std::filesystem::path(folder) / file));
    }
}

// These are chosen cases, not every combination: the two portrait sizes run in both languages,
// 960x540 in French only and 1920x1080 in English only.
INSTANTIATE_TEST_SUITE_P(Screens, SheetWidgetsLookTest,
                         ::testing::Values(ScreenCase{360.f, 640.f, "en", "RedAndBlack.json"},
                                           ScreenCase{360.f, 640.f, "fr", "BlueAndYellow.json"},
                                           ScreenCase{540.f, 960.f, "en", "RedAndBlackLight.json"},
                                           ScreenCase{540.f, 960.f, "fr", "WhiteAndBlack.json"},
                                           ScreenCase{960.f, 540.f, "fr", "RedAndBlack.json"},
                                           ScreenCase{1920.f, 1080.f, "en", "BlueAndYellow.json"}));

}  // namespace
}  // namespace NoctavisTools::Testing
