// The editor fits the phone in both orientations and a small phone, in English and French:
// every text of the form fits its place and no row runs out of the form.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw/TextLayout.h"
#include "engine/ui/Label.h"
#include "tests/app/characters/EditorFixture.h"
#include "vyrui/UIElements/ColumnFlowLayoutGroup.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Rect;

// One screen to try: its size, the language as the language setting names it, and the column count
// expected there.
struct FitCase {
    float width, height;
    const char* locale;
    int columns;  // of the rating sections
};

// Each case starts the app at its size, opens a stored character in the editor, then measures the
// laid-out form: first its width and rows, then its columns, then each label.
class EditorFitTest : public EditorFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    // Unless it is a text field's own text (which scrolls), a label shows all of its text.
    static bool Fits(const Engine::Label& label) {
        // Any label beneath an input field passes unmeasured.
        if (label.element().GetComponentInParent<Engine::InputField>()) return true;
        const Rect r = label.element().rect();
        // Without text or width there is nothing to measure, so such labels pass.
        if (label.text().empty() || r.width <= 0.f) return true;
        const Engine::TextLayout& layout = label.layout();
        // Wrapped text is held to the width, so only its height can overflow; unwrapped text is
        // judged by its width alone. Both allow one unit of slack.
        if (label.style().wrap == Engine::TextWrap::Wrap) return layout.PreferredHeight(r.width) <= r.height + 1.f;
        return layout.PreferredWidth() <= r.width + 1.f;
    }
};

TEST_P(EditorFitTest, EveryTextFitsAndEveryRowStaysInTheForm) {
    const FitCase c = GetParam();
    const std::string size =
        std::to_string(static_cast<int>(c.width)) + "x" + std::to_string(static_cast<int>(c.height));
    // The size and the character file are set before Start(), so the app comes up with both in
    // place.
    _screenSize = {c.width, c.height};
    // Two backgrounds, one with a long name, and partly filled health and willpower tracks give
    // the form more rows and texts to fit.
    PutFile("Characters/Ann.json",
            R"({"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":"Ann","kClan":"BANU_HAQIM",)"
            R"("kAttributes":{},"kSkills":{},"kDisciplines":{},"backgrounds":{"Herd":2,"Contacts in the harbour":3},)"
            R"("health":{"max":9,"csd":3,"cad":2},"willpower":{"max":6,"csd":1,"cad":1}})");
    Start();
    // The language is switched before the character is loaded, and three frames then run before
    // anything is measured.
    manager().SetLanguage(Locale(c.locale));
    auto* editor = dynamic_cast<CreateCharacterScene*>(selection().SetActiveScene(View::CharacterCreation));
    ASSERT_NE(editor, nullptr);
    editor->Inititlize(Store().GetCharacterData("Ann.json"));
    backend().RunFrames(3);
    Capture(std::string("editor_fit_") + size + "_" + c.locale);
    // Brings the health track into view for the second picture.
    Must(editor->_currentScrollRect.get()).ScrollToShow(Must(editor->damageableHealth()).element(), 8.f);
    backend().RunFrame();
    Capture(std::string("editor_fit_tracks_") + size + "_" + c.locale);

    Engine::Element& form = Must(editor->_parentTransform.get());
    const Rect formRect = form.screenRect();
    // At 540 wide the form fills the screen; at 1920 it stops at 1100 and, being centred on 960,
    // runs from 410 to 1510.
    EXPECT_FLOAT_EQ(formRect.width, std::min(c.width, 1100.f)) << size << ": the form at most 1100 wide";
    EXPECT_FLOAT_EQ(formRect.center().x, c.width / 2.f) << size << ": and centred";
    for (int i = 0; i < form.childCount(); ++i) {
        const Rect row = Must(form.GetChild(i)).screenRect();
        // Half a unit of slack on either side absorbs rounding.
        EXPECT_GE(row.x, formRect.x - 0.5f) << size << " row " << i;
        EXPECT_LE(row.xMax(), formRect.xMax() + 0.5f) << size << " row " << i;
    }
    // Only groups that allow up to three columns are compared with the case; groups with another
    // maximum are passed over.
    for (auto* columns : form.GetComponentsInChildren<VyrUI::UIElements::ColumnFlowLayoutGroup>())
        if (columns->maxColumns() == 3) {
            EXPECT_EQ(columns->columnCount(), c.columns) << size;
        }
    const auto labels = form.GetComponentsInChildren<Engine::Label>();
    // Guards the loop below, which would pass without checking anything if no labels were found.
    EXPECT_GT(labels.size(), 60u) << "every row's texts are read";
    for (const Engine::Label* label : labels)
        EXPECT_TRUE(Fits(*label)) << size << " " << c.locale << ": \"" << label->text() << "\" in "
                                  << label->element().rect().width << " x " << label->element().rect().height;
}

// The 540 and 360 wide screens expect one column, the 960 and 1920 wide ones three.
INSTANTIATE_TEST_SUITE_P(
    Sizes, EditorFitTest,
    ::testing::Values(FitCase{540.f, 960.f, "English (en)", 1}, FitCase{540.f, 960.f, "French (fr)", 1},
                      FitCase{360.f, 640.f, "English (en)", 1}, FitCase{360.f, 640.f, "French (fr)", 1},
                      FitCase{960.f, 540.f, "English (en)", 3}, FitCase{960.f, 540.f, "French (fr)", 3},
                      FitCase{1920.f, 1080.f, "French (fr)", 3}));

}  // namespace
}  // namespace NoctavisTools::Testing
