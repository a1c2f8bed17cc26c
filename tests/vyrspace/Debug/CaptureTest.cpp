// Screen captures through the capture manager and the P key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/services/TempFolder.h"
#include "vyrspace/tools/Debug/CaptureManager.h"
#include "vyrspace/tools/Debug/PrintScreen.h"

namespace {

// "screenCapture_yyyy-MM-dd_(ms).png", the milliseconds of a date after 2001 (13 digits or more).
bool IsCaptureName(const std::string& name) {
    // Each d in the shape stands for one digit. This works because the fixed word before the date
    // contains no d of its own.
    const std::string shape = "screenCapture_dddd-dd-dd_(";
    // The shape has 26 characters, then come at least 13 digits and the 5 of the tail, so anything
    // under 44 is refused. The indexing and substr below rely on this check.
    if (name.size() < shape.size() + 13 + 5) return false;
    for (size_t k = 0; k < shape.size(); ++k)
        if (shape[k] == 'd' ? !std::isdigit(static_cast<unsigned char>(name[k])) : name[k] != shape[k]) return false;
    const std::string tail = ").png";
    if (name.compare(name.size() - tail.size(), tail.size(), tail) != 0) return false;
    const std::string digits = name.substr(shape.size(), name.size() - shape.size() - tail.size());
    // The lambda takes unsigned char because std::isdigit is undefined for negative values, which
    // a plain char may hold.
    return digits.size() >= 13 && std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Points the process-wide data path at a temporary folder for the length of one test, so captures
// land where Shots looks for them.
class CaptureTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so data already has its path. The blue clear colour
    // gives the captures a pixel value that can be recognised.
    CaptureTest() {
        Engine::Storage::SetPersistentDataPath(data.path());
        ui.SetClearColor({0.f, 0.f, 1.f, 1.f});
    }
    // The static path is reset here, before the member data is destroyed, so it does not outlast
    // its folder into the next test.
    ~CaptureTest() override { Engine::Storage::SetPersistentDataPath({}); }
    // A folder that does not exist yet counts as no captures; iterating over it would throw. The
    // names are sorted because directory order is unspecified.
    std::vector<std::string> Shots() const {
        std::vector<std::string> names;
        const auto folder = data / "Screenshots";
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder data;
    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 40.f, 30.f};
    Engine::UISystem ui{world};
};

TEST_F(CaptureTest, PressingPTwiceWritesTwoNumberedCapturesInsideTheDataFolder) {
    world.CreateRoot("Tools").AddComponent<VyrSpace::PrintScreen>();
    backend.RunFrame();
    backend.PressKey(Engine::KeyCode::P);
    backend.PressKey(Engine::KeyCode::Q);  // another key: nothing
    backend.PressKey(Engine::KeyCode::P);
    // No frame is run after the presses, so the files must exist by the time PressKey returns.
    // Numbering starts at 0, and the Q in between uses up no number.
    EXPECT_EQ(Shots(), (std::vector<std::string>{"ScreenShoot_0.png", "ScreenShoot_1.png"}));
    auto shot = Engine::Canvas::ReadPng(data / "Screenshots" / "ScreenShoot_1.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 40);
    // The scene draws nothing, so the pixel must have the clear colour. This shows that the
    // picture really holds the painted view.
    EXPECT_EQ(shot->ColorAt(3, 3), (Engine::Color{0.f, 0.f, 1.f, 1.f}));
    EXPECT_EQ(data.Entries(), std::vector<std::string>{"Screenshots"});  // nothing outside, no temporary
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "Screenshots" / "ScreenShoot_0.png"));
}

TEST_F(CaptureTest, TheManagerNamesItsCapturesByDateAndTimeAndLogsThem) {
    // The fixture has already set the data path at this point; the folder checks below depend on
    // that order.
    VyrSpace::CaptureManager* manager = VyrSpace::CaptureManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(VyrSpace::CaptureManager::SCREENSHOOT_PATH, (data / "Screenshots").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(data / "Screenshots"));  // made with the instance

    manager->CaptureAsked(false);  // the right hand: nothing
    backend.RunFrame();
    EXPECT_TRUE(Shots().empty());
    manager->CaptureAsked(true);
    backend.RunFrame();

    const auto shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(IsCaptureName(shots[0])) << shots[0];
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string logged = log.Lines()[0].text;
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
    // A reverse search limited to position 0 can match only at the start, so the result 0 means
    // the text begins with the folder. The rest of the line must then be a complete capture name.
    EXPECT_EQ(logged.rfind(VyrSpace::CaptureManager::SCREENSHOOT_PATH, 0), 0u);
    EXPECT_TRUE(IsCaptureName(logged.substr(VyrSpace::CaptureManager::SCREENSHOOT_PATH.size()))) << logged;
    EXPECT_TRUE(Engine::Canvas::ReadPng(data / "Screenshots" / shots[0]));
}

}  // namespace
