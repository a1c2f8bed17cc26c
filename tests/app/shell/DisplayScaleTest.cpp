// The app on a screen of two device pixels per logical unit: twice the pixels, text and
// pictures drawn at that resolution (not enlarged), and taps landing on the same widgets.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw/Canvas.h"
#include "tests/app/shell/AppFixture.h"
#include "tests/app/shell/AppProcess.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;

// How blurred the edges of what is drawn in the rectangle are: the pixels part-way
// between the background (its top-left corner) and the strongest ink, against the pixels
// of full ink. Drawn at twice the resolution, outlines keep one pixel of blur while the
// ink they enclose grows fourfold, so the measure halves; an enlarged bitmap keeps it
// (nearest pixel) or makes it larger (smoothing).
double EdgeToInk(const Engine::Canvas& canvas, const Engine::Rect& logical, float scale) {
    const auto luminance = [&](int x, int y) {
        const Engine::Color c = canvas.ColorAt(x, y);
        return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    };
    const int x0 = static_cast<int>(std::ceil(logical.x * scale)), y0 = static_cast<int>(std::ceil(logical.y * scale));
    const int x1 = static_cast<int>(logical.xMax() * scale), y1 = static_cast<int>(logical.yMax() * scale);
    const double background = luminance(x0, y0);
    double strongest = 0.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) strongest = std::max(strongest, std::abs(luminance(x, y) - background));
    int edge = 0, ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double part = std::abs(luminance(x, y) - background) / strongest;
            if (part >= 0.85) ++ink;
            else if (part > 0.15) ++edge;
        }
    return ink > 0 ? static_cast<double>(edge) / ink : 1e9;
}

class DisplayScaleTest : public AppFixture {
protected:
    struct Capture {
        int width = 0, height = 0;
        double textEdges = 0.0, pictureEdges = 0.0;
    };

    // The roll screen's dice-count label and, in the side panel, the about row's icon.
    Capture CaptureAt(float scale) {
        _screenScale = scale;
        Start();
        Capture capture;
        backend().CaptureFrame();
        {
            const Engine::Canvas canvas(backend().frame());
            capture.width = canvas.width();
            capture.height = canvas.height();
            capture.textEdges = EdgeToInk(canvas, DiceCountLabel().element().screenRect(), scale);
        }
        OpenPanel();
        backend().CaptureFrame();
        const Engine::Canvas canvas(backend().frame());
        capture.pictureEdges = EdgeToInk(canvas, AboutIcon().element().screenRect(), scale);
        return capture;
    }

    Engine::Label& DiceCountLabel() {
        for (Engine::Label* label : Engine::FindObjectsOfType<Engine::Label>())
            if (label->text().rfind("Number of dice", 0) == 0) return *label;
        ADD_FAILURE() << "no dice-count label";
        std::abort();
    }
    Engine::Image& AboutIcon() {
        for (const auto& handle : sidePanel().sceneButtons())
            if (NoctavisSceneButton* button = handle.get(); button && button->view() == View::About)
                return Must(button->_icon.get());
        ADD_FAILURE() << "no about row";
        std::abort();
    }
};

TEST_F(DisplayScaleTest, ACaptureAtScaleTwoHasTwiceThePixelsAndSharpTextAndPictures) {
    const Capture single = CaptureAt(1.f);
    const Capture twice = CaptureAt(2.f);
    EXPECT_EQ(single.width, 540);
    EXPECT_EQ(twice.width, 1080);
    EXPECT_EQ(twice.height, 1920);
    EXPECT_LT(twice.textEdges, 0.7 * single.textEdges) << "text blurred like an enlarged bitmap";
    EXPECT_LT(twice.pictureEdges, 0.7 * single.pictureEdges) << "picture blurred like an enlarged bitmap";
}

TEST_F(DisplayScaleTest, TapsAtScaleTwoReachTheSameWidgets) {
    _screenScale = 2.f;
    Start();
    OpenPanel();
    EXPECT_TRUE(sidePanel().opened());
    TapSceneButton(View::CharacterList);
    EXPECT_EQ(activeView().noctavisView(), View::CharacterList);
}

TEST(DisplayScaleProgramTest, TheScaleOptionOrVariableSizesTheCaptureAndABadOneIsRefused) {
    TempFolder data, config, out;
    const std::map<std::string, std::string> env = {{"NOCTAVIS_CONFIG_DIR", config.path().string()},
                                                    {"NOCTAVIS_SCALE", ""}, {"GDK_SCALE", "3"}};
    struct Case {
        std::vector<std::string> scaleArgs;
        const char* variable;
        int status;
        int width, height;  // of the capture; 0: none written
    };
    const Case cases[] = {
        {{}, "", 0, 300, 200},  // the desktop's scale is a window's, not a capture's
        {{"--scale", "2"}, "", 0, 600, 400},
        {{}, "2", 0, 600, 400},
        {{"--scale", "1.5"}, "2", 0, 450, 300},  // the option wins
        {{"--scale", "8"}, "", 2, 0, 0},
        {{"--scale", "two"}, "", 2, 0, 0},
    };
    int run = 0;
    for (const Case& c : cases) {
        const auto png = out.path() / ("capture" + std::to_string(++run) + ".png");
        std::vector<std::string> args = {"--headless", "--size", "300x200", "--frames", "3", "--data-dir",
                                         data.path().string(), "--png", png.string()};
        args.insert(args.end(), c.scaleArgs.begin(), c.scaleArgs.end());
        auto runEnv = env;
        runEnv["NOCTAVIS_SCALE"] = c.variable;
        AppProcess app(args, runEnv, out.path() / "errors");
        ASSERT_TRUE(app.started());
        EXPECT_EQ(app.Wait(), c.status) << "case " << run;
        if (c.width == 0) {
            EXPECT_FALSE(std::filesystem::exists(png)) << "case " << run;
            EXPECT_NE(FileText(out.path() / "errors").value_or("").find("--scale needs a number from 1 to 4"),
                      std::string::npos);
            continue;
        }
        const auto capture = Engine::Canvas::ReadPng(png);
        ASSERT_TRUE(capture) << "case " << run;
        EXPECT_EQ(capture->width(), c.width) << "case " << run;
        EXPECT_EQ(capture->height(), c.height) << "case " << run;
    }
}

}  // namespace
}  // namespace NoctavisTools::Testing
