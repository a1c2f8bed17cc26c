// The settings screen with its dice and theme sections unfolded, at phone, tablet and
// desktop sizes, in both languages and in a dark and a light theme: every part stays
// within the screen's width, no label that does not wrap is cut, and the column keeps to
// a width that reads well on a wide screen.

#include <string>
#include <vector>

#include "app/characters/FormContainer.h"
#include "app/themes/ReadableColumn.h"
#include "engine/ui/Label.h"
#include "tests/app/themes/SettingsFixture.h"

namespace NoctavisTools::Testing {
namespace {

struct ScreenCase {
    float width, height;
    const char* locale;
    const char* theme;
};

class ApplicationDataSceneLookTest : public SettingsFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ApplicationDataSceneLookTest, TheUnfoldedScreenFitsAndNoLabelIsCut) {
    const ScreenCase screen = GetParam();
    _screenSize = {screen.width, screen.height};
    Put("Application/applicationData.json", SettingsFile(std::string(screen.theme) + ".json"));
    OpenSettings();
    localization().SetSelectedLocale(Locale(screen.locale));
    Tap(Must(Must(scene()._formContainer.get())._extendButton.get()));
    UnfoldThemeForm();
    backend().RunFrames(3);

    Engine::Element& root = scene().element();
    std::vector<std::string> outside, cut;
    for (const auto* label : root.GetComponentsInChildren<Engine::Label>()) {
        const Engine::Element& e = label->element();
        const Engine::Rect r = e.screenRect();
        if (r.x < -0.5f || r.xMax() > screen.width + 0.5f) outside.push_back(e.name);
        if (label->style().wrap != Engine::TextWrap::Wrap && !label->text().empty() &&
            label->preferredWidth() > r.width + 1.f)
            cut.push_back(e.name + " \"" + label->text() + "\"");
    }
    EXPECT_TRUE(outside.empty()) << outside.front();
    EXPECT_TRUE(cut.empty()) << cut.front();

    const Engine::Rect column = section().element().screenRect();
    const ReadableColumn& readable = Must(Find("Screen/Views/ApplicationDataScene/Scroll/Content").GetComponent<ReadableColumn>());
    EXPECT_LE(column.width, readable._maxWidth + 0.5f);
    EXPECT_NEAR(column.x, screen.width - column.xMax(), 1.f);  // centred
}

INSTANTIATE_TEST_SUITE_P(Screens, ApplicationDataSceneLookTest,
                         ::testing::Values(ScreenCase{360.f, 640.f, "English (en)", "RedAndBlack"},
                                           ScreenCase{360.f, 640.f, "French (fr)", "BlueAndYellow"},
                                           ScreenCase{540.f, 960.f, "French (fr)", "RedAndBlack"},
                                           ScreenCase{540.f, 960.f, "English (en)", "BlueAndYellow"},
                                           ScreenCase{960.f, 540.f, "French (fr)", "WhiteAndBlack"},
                                           ScreenCase{960.f, 540.f, "English (en)", "RedAndBlackLight"},
                                           ScreenCase{1920.f, 1080.f, "English (en)", "RedAndBlack"},
                                           ScreenCase{1920.f, 1080.f, "French (fr)", "BlueAndYellow"}));

}  // namespace
}  // namespace NoctavisTools::Testing
