/*
 * Runs the sound button and the sound manager together on a headless screen and follows a tap
 * through to the picture, the master volume and the stored preference. Start() builds both under
 * one screen, links the manager to the button and only then initializes it, so a stored choice can
 * show before the first tap. A test that needs a stored choice must therefore write it before
 * calling Start().
 */
#include "app/dice/SoundButtonView.h"
#include "app/dice/SoundManager.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "tests/app/sound/SoundFixture.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

using namespace NoctavisTools;
using Engine::AudioDevice;
using Engine::Element;
using Engine::PlayerPrefs;

namespace {
// The app's sound service with its button in the middle of a 540 × 960 screen.
class SoundButtonViewTest : public SoundFixture {
protected:
    void Start() {
        Element& screen = world.CreateRoot("Screen");
        screen.Stretch();
        view = BuildSoundButtonView(screen).GetComponent<SoundButtonView>();
        manager = BuildSoundManager(screen).GetComponent<SoundManager>();
        // Linked before Initialize(), so that the switch read there can reach the button's
        // picture.
        manager->_soundButtionView = view;
        manager->Initialize();
        backend.RunFrame();
    }
    // Half of 540 and half of 960, the point where the button sits.
    void TapButton() { backend.Tap({270.f, 480.f}); }
    const Engine::Picture& shown() const { return view->_buttonImage->picture(); }

    // The world is declared first because the backend and the UI system are built on it; members
    // are destroyed in reverse order, so it also outlives them.
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Engine::UISystem ui{world};
    SoundButtonView* view = nullptr;
    SoundManager* manager = nullptr;
};
}  // namespace

TEST_F(SoundButtonViewTest, TapsSwitchTheSoundAndThePicture) {
    Engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Lines().empty());  // clips and pictures all load
    // Two pictures that failed to load might compare equal, so both must be valid for the
    // comparisons below to prove anything.
    ASSERT_TRUE(view->_sound.IsValid());
    ASSERT_TRUE(view->_soundNoSound.IsValid());
    EXPECT_EQ(shown(), view->_sound);

    TapButton();
    EXPECT_EQ(shown(), view->_soundNoSound);
    EXPECT_FALSE(view->buttonState());
    EXPECT_EQ(AudioDevice::masterVolume(), 0.f);
    // The fallback of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::USE_SOUND, -1), 0);

    TapButton();
    EXPECT_EQ(shown(), view->_sound);
    EXPECT_EQ(AudioDevice::masterVolume(), 1.f);
    EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::USE_SOUND, -1), 1);
}

TEST_F(SoundButtonViewTest, StoredOffShowsTheMutedPictureAtStart) {
    PlayerPrefs::SetInt(SoundManager::USE_SOUND, 0);
    Start();
    EXPECT_EQ(shown(), view->_soundNoSound);
    EXPECT_FALSE(view->buttonState());
    EXPECT_EQ(AudioDevice::masterVolume(), 0.f);
}

TEST_F(SoundButtonViewTest, TapAfterTheManagerIsGoneDoesNothing) {
    Start();
    // Only the manager's element goes; the button stays on screen and can still be tapped. The
    // manager pointer dangles from here on, so the checks use the view and the services alone.
    Engine::DestroyImmediate(manager->element());
    TapButton();
    EXPECT_EQ(shown(), view->_sound);
    EXPECT_EQ(AudioDevice::masterVolume(), 1.f);
    // This 1 was stored by the start itself, since the fixture begins with empty preferences.
    EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::USE_SOUND, -1), 1);
}
