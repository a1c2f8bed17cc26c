/*
 * Drives a world through the headless backend and checks what input, capture, screen and stepping
 * look like from inside a frame. Queued events wait for the next RunFrame, while helpers such as
 * PressKey, Tap, Drag and TypeText run the frames they need themselves. Probes and recorders on
 * elements note what each frame saw, so the expected strings also fix how many frames a helper
 * takes. Input, Time and Screen are read through static calls, which here reflect the backend that
 * ran last.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;
using namespace EngineTest;
using ::testing::ElementsAre;

namespace {

// Records, per frame, what a listener would ask the input state.
class InputProbe : public Component {
public:
    // Set this before the first frame of interest: keys not listed leave no trace in the record.
    std::vector<KeyCode> watched;
    // One entry per Update, even for a frame without input, which leaves just its number and a
    // colon as in "3:".
    std::vector<std::string> seen;

protected:
    // Builds the line in a fixed order: down, held and up for each watched key, then mouse button
    // 0, then text. The tests compare whole strings, so changing the order or the spacing breaks
    // them.
    void Update() override {
        std::string frame = std::to_string(Time::frameCount()) + ":";
        for (KeyCode key : watched) {
            int code = static_cast<int>(key);
            if (Input::GetKeyDown(key)) frame += " down" + std::to_string(code);
            if (Input::GetKey(key)) frame += " held" + std::to_string(code);
            if (Input::GetKeyUp(key)) frame += " up" + std::to_string(code);
        }
        if (Input::GetMouseButtonDown(0)) frame += " press";
        if (Input::GetMouseButtonUp(0)) frame += " release";
        if (!Input::inputString().empty()) frame += " text=" + Input::inputString();
        seen.push_back(frame);
    }
};

class HeadlessBackendTest : public ::testing::Test {
protected:
    // The backend is built on a reference to the world and root lives inside it, so the world has
    // to be declared first; it is then also destroyed last.
    World world;
    HeadlessBackend backend{world, 400.f, 300.f};
    Element& root = world.CreateRoot("root");
};

TEST_F(HeadlessBackendTest, PressedKeyIsDownOnItsFrameAndUpOnTheNext) {
    auto& probe = root.AddComponent<InputProbe>();
    probe.watched = {KeyCode::Escape, KeyCode::Return, KeyCode::KeypadEnter};
    backend.RunFrame();
    // PressKey runs two frames, one with the key down and one with it released. After the plain
    // frame 1, KeypadEnter takes frames 2 and 3 and Escape takes 4 and 5.
    backend.PressKey(KeyCode::KeypadEnter);
    backend.PressKey(KeyCode::Escape);
    EXPECT_THAT(probe.seen, ElementsAre("1:", "2: down271 held271", "3: up271", "4: down27 held27", "5: up27"));
}

TEST_F(HeadlessBackendTest, KeyCodesAreTheOnesTheAppCompares) {
    // The numeric values are part of the contract, since InputProbe and its expected strings use
    // them; renumbering the enum would break code that compares the integers.
    const std::pair<KeyCode, int> codes[] = {
        {KeyCode::Escape, 27},     {KeyCode::Return, 13},     {KeyCode::KeypadEnter, 271}, {KeyCode::Backspace, 8},
        {KeyCode::Delete, 127},    {KeyCode::P, 112},         {KeyCode::A, 97},            {KeyCode::Z, 122},
        {KeyCode::UpArrow, 273},   {KeyCode::LeftArrow, 276}, {KeyCode::Home, 278},        {KeyCode::End, 279},
        {KeyCode::LeftShift, 304}, {KeyCode::LeftControl, 306},
    };
    for (auto [key, code] : codes) EXPECT_EQ(static_cast<int>(key), code);
}

TEST_F(HeadlessBackendTest, EscapeIsSeenByEveryListener) {
    auto& first = root.AddComponent<InputProbe>();
    auto& second = root.AddChild("popup").AddComponent<InputProbe>();
    first.watched = second.watched = {KeyCode::Escape};
    // Reading a key does not consume it: the probe on the root and the one on its child both find
    // it down in frame 1.
    backend.PressKey(KeyCode::Escape);
    EXPECT_EQ(first.seen.front(), "1: down27 held27");
    EXPECT_EQ(second.seen.front(), "1: down27 held27");
}

TEST_F(HeadlessBackendTest, RepeatedAndSameFrameKeys) {
    auto& probe = root.AddComponent<InputProbe>();
    probe.watched = {KeyCode::Backspace};
    backend.QueueKeyDown(KeyCode::Backspace);
    backend.RunFrame();
    // A repeat is built by hand because it must carry the repeat flag. In frame 2 the key
    // therefore counts as held but not as newly down.
    InputEvent repeat;
    repeat.type = InputEventType::KeyDown;
    repeat.key = KeyCode::Backspace;
    repeat.repeat = true;
    backend.QueueEvent(repeat);
    backend.RunFrame();
    EXPECT_EQ(Input::events().size(), 1u);  // the event system still sees the repeat
    // Down and up in one frame must not cancel out. Frame 3 reports both edges, yet no hold,
    // because the key is already released when the probe asks.
    backend.QueueKeyDown(KeyCode::Backspace);
    backend.QueueKeyUp(KeyCode::Backspace);
    backend.RunFrame();
    EXPECT_THAT(probe.seen, ElementsAre("1: down8 held8", "2: held8", "3: down8 up8"));
}

TEST_F(HeadlessBackendTest, TapIsAPressAndAReleaseOnSuccessiveFrames) {
    auto& probe = root.AddComponent<InputProbe>();
    std::vector<std::string> events;
    // The input pass runs inside the frame, where Input::events() holds that frame's events, so
    // the frame number noted is the one that delivered them.
    world.SetInputPass([&] {
        for (const auto& e : Input::events())
            if (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerUp)
                events.push_back(std::string(e.type == InputEventType::PointerDown ? "down " : "up ") +
                                 std::to_string(static_cast<int>(e.position.x)) + "," +
                                 std::to_string(static_cast<int>(e.position.y)) + " @" +
                                 std::to_string(Time::frameCount()));
    });
    backend.Tap({120, 80});
    EXPECT_THAT(events, ElementsAre("down 120,80 @1", "up 120,80 @2"));
    EXPECT_THAT(probe.seen, ElementsAre("1: press", "2: release"));
    // The pointer stays where the tap ended, although the button is up again.
    EXPECT_EQ(Input::mousePosition(), (Vector2{120, 80}));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(HeadlessBackendTest, DragMovesThePointerWhileHeldAndScrollReportsTheWheel) {
    std::vector<Vector2> held;
    root.AddComponent<Recorder>().onUpdate = [&](Recorder&) {
        if (Input::GetMouseButton(0)) held.push_back(Input::mousePosition());
    };
    // Two steps give three held positions: the start, then (20,10) halfway, then (40,20). The
    // frame that releases the button adds none, as GetMouseButton is already false there.
    backend.Drag({0, 0}, {40, 20}, 2);
    EXPECT_THAT(held, ElementsAre(Vector2{0, 0}, Vector2{20, 10}, Vector2{40, 20}));
    backend.Scroll({10, 10}, {0, -3});
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -3}));
    // The wheel delta belongs to a single frame, so a frame without scrolling has to bring it back
    // to zero.
    backend.RunFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(HeadlessBackendTest, TypedTextReachesItsFrameOnly) {
    auto& probe = root.AddComponent<InputProbe>();
    // Each TypeText call takes a frame of its own, so the two texts arrive in frames 1 and 2 and
    // are not joined. Frame 3 shows that the text does not linger.
    backend.TypeText("Ça va");
    backend.TypeText("?");
    backend.RunFrame();
    EXPECT_THAT(probe.seen, ElementsAre("1: text=Ça va", "2: text=?", "3:"));
    backend.QueueKeyDown(KeyCode::LeftShift, MODIFIER_SHIFT);
    // The text is queued without modifiers and takes on the shift of the key pressed before it, so
    // the order of these two calls matters.
    backend.QueueText("A");
    backend.RunFrame();
    EXPECT_EQ(Input::modifiers(), MODIFIER_SHIFT);
    EXPECT_EQ(Input::events().back().modifiers, MODIFIER_SHIFT);
}

TEST_F(HeadlessBackendTest, CaptureHandsOverThePaintedPixelsAtTheScaledSize) {
    // A logical 20 by 10 at scale 2 gives a buffer of 40 by 20 pixels, the size the callback and
    // Screen::pixelWidth report.
    backend.SetScreenSize(20, 10, 2.f);
    world.SetPaintPass([](PixelBuffer& buffer) {
        for (int y = 0; y < buffer.height; ++y) {
            // The stride is added before the cast, so it is not counted in pixels. Rows may be
            // padded, and stepping by width alone could land in the wrong row.
            auto* row = reinterpret_cast<uint32_t*>(buffer.data + y * buffer.stride);
            for (int x = 0; x < buffer.width; ++x) row[x] = x < buffer.width / 2 ? 0xFFFF0000u : 0xFF0000FFu;
        }
    });
    int captured = 0;
    uint32_t left = 0, right = 0;
    int width = 0, height = 0;
    backend.SetCaptureCallback([&](const PixelBuffer& frame) {
        ++captured;
        width = frame.width, height = frame.height;
        auto* row = reinterpret_cast<const uint32_t*>(frame.data + 5 * frame.stride);
        left = row[0], right = row[frame.width - 1];
    });
    backend.RunFrame();
    // Nothing asked for a repaint since the first frame, yet CaptureFrame still hands over a
    // picture, which makes the second capture.
    backend.CaptureFrame();
    EXPECT_EQ(captured, 2);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    EXPECT_EQ(left, 0xFFFF0000u);
    EXPECT_EQ(right, 0xFF0000FFu);
    EXPECT_EQ(Screen::pixelWidth(), 40);
    EXPECT_FLOAT_EQ(Screen::scaleFactor(), 2.f);
}

TEST_F(HeadlessBackendTest, OrientationListenersHearEachChangeOnce) {
    std::vector<ScreenOrientation> heard;
    int id = Screen::AddOrientationListener([&](ScreenOrientation o) { heard.push_back(o); });
    backend.RunFrame();
    EXPECT_TRUE(heard.empty());  // the starting size is no change
    EXPECT_TRUE(Screen::isLandscape());

    backend.SetScreenSize(300, 400);
    // The second frame has the same size, so Portrait must be heard once and not once per frame.
    backend.RunFrames(2);
    backend.SetScreenSize(500, 500);  // a square counts as landscape
    backend.RunFrame();
    backend.SetScreenSize(800, 600);  // still landscape
    backend.RunFrame();
    backend.SetScreenSize(540, 960);
    backend.RunFrame();
    EXPECT_THAT(heard, ElementsAre(ScreenOrientation::Portrait, ScreenOrientation::Landscape,
                                   ScreenOrientation::Portrait));

    Screen::RemoveOrientationListener(id);
    // This turn to landscape would be a fourth entry if the removed listener were still called.
    backend.SetScreenSize(960, 540);
    backend.RunFrame();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(HeadlessBackendTest, ResizeMarksTheLayoutDirtyAndRunUntilIdleStopsOnceNothingIsDue) {
    int layouts = 0;
    world.SetLayoutPass([&] { ++layouts; });
    world.SetPaintPass([](PixelBuffer&) {});
    // The first run needs one frame for the initial layout and paint. Later the resize costs one
    // more of each, though two frames run, and the last call finds nothing due and returns 0.
    EXPECT_EQ(backend.RunUntilIdle(), 1);
    backend.SetScreenSize(410, 300);
    backend.RunFrames(2);
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(backend.paintedFrames(), 2);
    EXPECT_EQ(backend.RunUntilIdle(), 0);
}

TEST(ClipboardTest, InMemoryClipboardKeepsTheLastText) {
    // Without a provider the text is kept in memory, so the test does not depend on a system
    // clipboard.
    Clipboard::SetProvider(nullptr);
    Clipboard::SetText("Brujah 3");
    EXPECT_EQ(Clipboard::GetText(), "Brujah 3");
}

TEST(HeadlessSteps, BadStepIsRefused) {
    World world;
    LogCapture log;
    // A step of 0 would never advance the clock; it is refused with a warning and 1/60 is used
    // instead.
    HeadlessBackend backend(world, 100, 100, 1.f, 0.f);
    EXPECT_FLOAT_EQ(backend.fixedDeltaTime(), 1.f / 60.f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetFixedDeltaTime"));
    backend.SetFixedDeltaTime(0.1f);
    // 0.1f is slightly more than 0.1, so 0.3 divided by the step falls just under 3. Three frames
    // are still expected, so the count cannot simply be cut down to a whole number.
    backend.RunSeconds(0.3);
    EXPECT_EQ(Time::frameCount(), 3);
}

}  // namespace
