/*
 * Checks how a roll of dice turns into playing clips, how the sources that play them are pooled
 * and reused, and how the on/off switch is applied and stored. MakeManager() sets up a manager
 * with generated clips of known length, so a test can call PlaySoundFor(), advance the headless
 * clock by a chosen time and know which clips should be over. Results are read from the elements
 * under `sources` rather than from the manager. That root normally outlives the manager, so tests
 * that build several managers in a loop clear both between rounds.
 */
#include "app/dice/SoundManager.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "tests/app/sound/SoundFixture.h"
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace NoctavisTools;
using Engine::AudioDevice;
using Engine::Element;
using Engine::PlayerPrefs;

namespace {
// The two lengths differ so that there is a moment, such as 0.4 s after a roll, when the two-dice
// clip has ended and the four-dice clips still play.
constexpr double TWO_DICE_SECONDS = 0.3;
constexpr double FOUR_DICE_SECONDS = 0.5;

SODicesAudioFile MakeSet(const std::string& prefix, int count, double seconds) {
    std::vector<SODicesAudioFile::Clip> clips;
    // The sample count covers all channels together, so the channel count is a factor; without it
    // a clip with several channels would end too early.
    const auto samples = static_cast<size_t>(seconds * Engine::AudioClip::SAMPLE_RATE * Engine::AudioClip::CHANNELS);
    for (int i = 0; i < count; ++i)
        clips.push_back(Engine::AudioClip::FromSamples(prefix + std::to_string(i), std::vector<float>(samples, 0.1f)));
    return SODicesAudioFile(clips);
}

// `active` is a copy taken when the list was made, while `source` points at the live component.
// After time has passed, call Sources() again to see the current state.
struct SourceView {
    SoundSource* source;
    bool active;
};

class SoundManagerTest : public SoundFixture {
protected:
    // A manager with four 0.3 s two-dice clips and `fourDiceClips` 0.5 s four-dice clips,
    // its sources under `sources` (a root of their own unless told otherwise).
    SoundManager& MakeManager(int fourDiceClips = 4, bool sourcesInside = false) {
        Element& root = Engine::Instantiate(world, "Sound", [&](Element& e) {
            auto& manager = e.AddComponent<SoundManager>();
            manager._sOTwoDicesAudioFile = MakeSet("two", 4, TWO_DICE_SECONDS);
            manager._sOFourDicesAudioFile = MakeSet("four", fourDiceClips, FOUR_DICE_SECONDS);
            // As a child, the sources disappear with the manager. As a root of their own they
            // survive it, and the test has to destroy them itself. Each call redirects `sources`
            // to the newest holder.
            sources = sourcesInside ? &e.AddChild("Sources") : &world.CreateRoot("Sources");
            manager._soundParents = sources;
        });
        auto* manager = root.GetComponent<SoundManager>();
        manager->Initialize();
        return *manager;
    }

    std::vector<SourceView> Sources() const {
        std::vector<SourceView> found;
        for (int i = 0; i < sources->childCount(); ++i) {
            Element* child = sources->GetChild(i);
            found.push_back({child->GetComponent<SoundSource>(), child->activeSelf()});
        }
        return found;
    }
    // Names of the clips on sources that are switched on and playing.
    std::multiset<std::string> Playing() const {
        // A multiset keeps duplicates, so its size is the number of playing sources even when
        // several rolls play the same clip at once.
        std::multiset<std::string> names;
        for (const auto& s : Sources())
            if (s.active && s.source->isPlaying()) names.insert(s.source->clip()->name());
        return names;
    }
    // Gives -1 when nothing is stored, which differs from both values the manager writes.
    static int StoredSwitch() { return PlayerPrefs::GetInt(SoundManager::USE_SOUND, -1); }

    Engine::World world;
    Engine::HeadlessBackend backend{world, 540.f, 960.f, 1.f, 0.1f};
    Element* sources = nullptr;
};
}  // namespace

TEST_F(SoundManagerTest, FirstStartHasSoundOnAndStoresIt) {
    ASSERT_FALSE(PlayerPrefs::HasKey(SoundManager::USE_SOUND));
    // The fixture leaves the volume at 1, so it is lowered first; otherwise the check for 1 would
    // pass even if the manager never set it.
    AudioDevice::SetMasterVolume(0.f);
    auto& manager = MakeManager();
    EXPECT_TRUE(manager.useSound());
    EXPECT_EQ(AudioDevice::masterVolume(), 1.f);
    PlayerPrefs::SetFolder(prefs.path());  // read back from the file
    EXPECT_EQ(StoredSwitch(), 1);
}

TEST_F(SoundManagerTest, ButtonSwitchesVolumeAndStoresTheChoice) {
    auto& manager = MakeManager();
    // The argument is the state the button showed before the tap, and the manager switches to the
    // opposite: true turns the sound off, false turns it on.
    manager.OnSoundButton(true);  // the button showed "on"
    EXPECT_FALSE(manager.useSound());
    EXPECT_EQ(AudioDevice::masterVolume(), 0.f);
    EXPECT_EQ(StoredSwitch(), 0);

    // Muting is by volume only: rolls still play their clips.
    manager.PlaySoundFor(4, 0.2f);
    EXPECT_EQ(Playing().size(), 1u);

    manager.OnSoundButton(false);
    EXPECT_TRUE(manager.useSound());
    EXPECT_EQ(AudioDevice::masterVolume(), 1.f);
    EXPECT_EQ(StoredSwitch(), 1);

    // With false as the second argument the volume changes but the preference does not, so the
    // stored value remains the 1 written by the last button press.
    manager.SetSoundState(false, false);
    EXPECT_EQ(AudioDevice::masterVolume(), 0.f);
    EXPECT_EQ(StoredSwitch(), 1);
}

TEST_F(SoundManagerTest, SwitchSurvivesARestart) {
    MakeManager().OnSoundButton(true);
    Engine::DestroyImmediate(*world.GetRoot(0));

    // A new start: preferences read anew from the file, the device at its default volume.
    PlayerPrefs::SetFolder(prefs.path());
    AudioDevice::SetMasterVolume(1.f);
    auto& manager = MakeManager();
    EXPECT_FALSE(manager.useSound());
    EXPECT_EQ(AudioDevice::masterVolume(), 0.f);
    EXPECT_EQ(StoredSwitch(), 0);
}

TEST_F(SoundManagerTest, StoredSwitchIsOnUnlessZero) {
    struct Case {
        const char* stored;
        bool expectedOn;
    };
    // The "text" entry is a marker for a preference of the wrong type. It stores the string "off",
    // which still counts as on, because only a stored number 0 means off.
    const Case cases[] = {{"0", false}, {"1", true}, {"7", true}, {"-1", true}, {"text", true}};
    for (const auto& c : cases) {
        if (std::string(c.stored) == "text") PlayerPrefs::SetString(SoundManager::USE_SOUND, "off");
        else PlayerPrefs::SetInt(SoundManager::USE_SOUND, std::stoi(c.stored));
        auto& manager = MakeManager();
        EXPECT_EQ(manager.useSound(), c.expectedOn) << c.stored;
        // Starting up writes the switch back as 0 or 1, so a stored 7 or -1 reads as 1 afterwards.
        EXPECT_EQ(StoredSwitch(), c.expectedOn ? 1 : 0) << c.stored;
        Engine::DestroyImmediate(manager.element());
        // The sources are a separate root here, so destroying the manager alone would leave them
        // behind for the next case.
        Engine::DestroyImmediate(*sources);
    }
}

TEST_F(SoundManagerTest, RollPlaysOneClipPerFourDiceAndOneForTheRest) {
    struct Case {
        int dice;
        size_t twoDiceClips;
        size_t fourDiceClips;
    };
    // Nine dice make two full fours with one die over, hence two four-dice clips and one two-dice
    // clip. Three dice make no full four and still get a single two-dice clip. Twelve divide
    // evenly and need none, and zero or fewer dice play nothing.
    const Case cases[] = {{0, 0, 0}, {-3, 0, 0}, {1, 1, 0}, {3, 1, 0}, {4, 0, 1}, {9, 1, 2}, {12, 0, 3}};
    for (const auto& c : cases) {
        auto& manager = MakeManager();
        manager.PlaySoundFor(c.dice, 0.2f);
        const auto playing = Playing();
        size_t two = 0;
        // A set drops repeated names, so a four-dice clip played twice in one roll would make this
        // count too small.
        std::set<std::string> fours;
        for (const auto& name : playing) {
            if (name.starts_with("two")) ++two;
            else fours.insert(name);
        }
        EXPECT_EQ(two, c.twoDiceClips) << c.dice << " dice";
        EXPECT_EQ(fours.size(), c.fourDiceClips) << c.dice << " dice (four-dice clips all different)";
        EXPECT_EQ(playing.size(), c.twoDiceClips + c.fourDiceClips) << c.dice << " dice";
        // Each case has a new manager, so the pool should hold one source per clip and no spare.
        EXPECT_EQ(Sources().size(), playing.size()) << c.dice << " dice";
        Engine::DestroyImmediate(manager.element());
        Engine::DestroyImmediate(*sources);
    }
}

// However fast rolls come, the pool stops at its bound and is reused once clips end.
TEST_F(SoundManagerTest, ThePoolNeverHoldsMoreThanItsBound) {
    auto& manager = MakeManager();
    // Twenty-one dice ask for five four-dice clips, but the set has four, so four play along with
    // one two-dice clip for the die left over. No time passes inside the loop, so no source is
    // freed and the ten rolls ask for fifty in total.
    for (int roll = 0; roll < 10; ++roll) manager.PlaySoundFor(21, 0.2f);  // five clips each
    EXPECT_EQ(Sources().size(), SoundManager::MAX_SOURCES);
    EXPECT_EQ(Playing().size(), SoundManager::MAX_SOURCES);
    // Runs past the longest clip, so that each source has had time to finish.
    backend.RunSeconds(FOUR_DICE_SECONDS + 0.2);
    EXPECT_TRUE(Playing().empty());
    manager.PlaySoundFor(21, 0.2f);
    EXPECT_EQ(Playing().size(), 5u);
    // The new roll is served from idle sources: the pool neither grew nor was thrown away when it
    // fell silent.
    EXPECT_EQ(Sources().size(), SoundManager::MAX_SOURCES);
}

TEST_F(SoundManagerTest, SmallerSetThanAskedPlaysAllItsClips) {
    // Twelve dice ask for three four-dice clips and the set has two. Both play once; no clip is
    // repeated to make up the third.
    auto& manager = MakeManager(2);
    manager.PlaySoundFor(12, 0.2f);
    EXPECT_EQ(Playing(), (std::multiset<std::string>{"four0", "four1"}));
}

TEST_F(SoundManagerTest, SourceGoesIdleWhenItsClipEnds) {
    auto& manager = MakeManager();
    manager.PlaySoundFor(4, 0.2f);
    ASSERT_EQ(Sources().size(), 1u);
    SoundSource* source = Sources()[0].source;
    EXPECT_TRUE(Sources()[0].active);

    // Looks 0.15 s before the clip's end, then 0.15 s after it (0.35 s and 0.65 s for a clip of
    // 0.5 s). The margins keep the checks clear of the frame in which the clip ends.
    backend.RunSeconds(FOUR_DICE_SECONDS - 0.15);
    EXPECT_TRUE(Sources()[0].active);
    EXPECT_TRUE(source->isPlaying());

    backend.RunSeconds(0.3);
    EXPECT_FALSE(Sources()[0].active);
    EXPECT_FALSE(source->isPlaying());
    // An idle source lets go of its clip as well as stopping.
    EXPECT_EQ(source->clip(), nullptr);
}

TEST_F(SoundManagerTest, QuickSecondRollReusesFinishedSources) {
    Engine::ScopedRandomSource random([](int min, int) { return min; });
    auto& manager = MakeManager();
    manager.PlaySoundFor(9, 0.2f);  // one 0.3 s clip and two 0.5 s clips
    ASSERT_EQ(Sources().size(), 3u);
    backend.RunSeconds(0.4);  // only the two-dice clip is over
    std::vector<SoundSource*> idle;
    for (const auto& s : Sources())
        if (!s.active) idle.push_back(s.source);
    ASSERT_EQ(idle.size(), 1u);

    // Five dice need one clip of each kind. With two four-dice clips still running and one source
    // idle, reuse gives 3 + 1 = 4 sources; without it there would be five.
    manager.PlaySoundFor(5, 0.2f);  // two clips: the idle source and one new one
    const auto after = Sources();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_TRUE(idle[0]->isPlaying());
    EXPECT_EQ(Playing().size(), 4u);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](const SourceView& s) { return s.active; }));

    // Once all are over, a roll as big as the largest so far makes no source.
    backend.RunSeconds(1.0);
    for (const auto& s : Sources()) EXPECT_FALSE(s.active);
    // Three clips are wanted and four sources are idle, so one of them stays unused.
    manager.PlaySoundFor(12, 0.2f);
    EXPECT_EQ(Sources().size(), 4u);
    EXPECT_EQ(Playing().size(), 3u);
}

TEST_F(SoundManagerTest, LeavingDuringAWaitStopsCleanly) {
    Engine::LogCapture log;
    // Covers both places the sources can live. When they are inside the manager they are destroyed
    // with it and `sources` dangles, so it is looked at only in the other case.
    for (bool sourcesInside : {true, false}) {
        auto& manager = MakeManager(4, sourcesInside);
        manager.PlaySoundFor(12, 0.2f);
        backend.RunFrame();
        // The manager leaves one frame into the roll, while its 0.5 s clips are still being waited
        // for; the second that follows would bring out a wait that outlived it.
        Engine::Destroy(manager.element());
        backend.RunSeconds(1.0);
        if (!sourcesInside) {
            // Sources kept elsewhere are handed back silent, since no wait will do it.
            ASSERT_EQ(Sources().size(), 3u);
            for (const auto& s : Sources()) {
                EXPECT_FALSE(s.active);
                EXPECT_FALSE(s.source->isPlaying());
            }
            Engine::DestroyImmediate(*sources);
        }
        // No root remains in either case, which also gives the second round an empty world.
        EXPECT_EQ(world.rootCount(), 0) << sourcesInside;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundManagerTest, InactiveManagerRefusesToPlay) {
    Engine::LogCapture log;
    auto& manager = MakeManager();
    manager.element().SetActive(false);
    manager.PlaySoundFor(4, 0.2f);
    // The refusal comes before a source is made, so not even an idle one is left in the pool.
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(log.Count("PlayClips refused : Sound is inactive", nullptr), 1u);

    // Being inactive is no lasting state: once switched on again, the same manager plays and its
    // source returns to idle as usual.
    manager.element().SetActive(true);
    manager.PlaySoundFor(4, 0.2f);
    EXPECT_EQ(Playing().size(), 1u);
    backend.RunSeconds(1.0);
    EXPECT_TRUE(Playing().empty());
    EXPECT_FALSE(Sources()[0].active);
}

TEST_F(SoundManagerTest, TemplateWithoutSourceLogsAndPlaysNothing) {
    Engine::LogCapture log;
    auto& manager = MakeManager();
    // Swaps in a template whose element carries no SoundSource.
    manager._audioSourcePrefab = [](Element& parent) -> Element& { return parent.AddChild("NotASource"); };
    manager.PlaySoundFor(9, 0.2f);
    // The element made from the template is removed again, so failed attempts don't pile up under
    // the parent.
    EXPECT_EQ(sources->childCount(), 0);
    // Nine dice ask for three clips, yet the message appears once: the first failure ends the
    // whole roll.
    EXPECT_EQ(log.Count("Sound source template has no SoundSource", nullptr), 1u);
    // Lets time pass after the failed roll, so that a wait left running without a source would
    // have its chance to fail within the test.
    backend.RunSeconds(0.5);
}
