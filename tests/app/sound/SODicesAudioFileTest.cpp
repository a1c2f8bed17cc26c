/*
 * Exercises a set of dice clips: how it draws random picks, what it does with clips that are
 * missing, and whether the recordings loaded by the app suit their use. The first tests build
 * small sets of generated clips whose numbered names reveal which were picked and in what order.
 * Where an exact order is expected, a scoped random source fixes each draw; with the real
 * generator only distinctness is checked. The last tests load sound files and watch the log for
 * the ones that fail.
 */
#include "app/dice/SODicesAudioFile.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using NoctavisTools::SODicesAudioFile;

namespace {
// The samples are a constant 0.1, because these tests tell clips apart by name and never by
// content.
SODicesAudioFile::Clip MakeClip(const std::string& name) {
    return Engine::AudioClip::FromSamples(name, std::vector<float>(960, 0.1f));
}

SODicesAudioFile MakeSet(int count) {
    std::vector<SODicesAudioFile::Clip> clips;
    for (int i = 0; i < count; ++i) clips.push_back(MakeClip("clip" + std::to_string(i)));
    return SODicesAudioFile(clips);
}

std::vector<std::string> Names(const std::vector<SODicesAudioFile::Clip>& clips) {
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip ? clip->name() : "<none>");
    return names;
}

// Level in decibels relative to a full scale of 1. Taking 10 log10 of the mean square equals 20
// log10 of the RMS, so no square root is needed: a constant 0.1 gives a mean square of 0.01, hence
// -20 dB. The clip must hold samples, or the division is 0 by 0.
double RmsDb(const Engine::AudioClip& clip) {
    double sum = 0.0;
    for (float s : clip.samples()) sum += static_cast<double>(s) * s;
    return 10.0 * std::log10(sum / static_cast<double>(clip.samples().size()));
}
}  // namespace

// A generator that always picks the first or the last of what remains shows the draw
// order: each pick is removed from what is left.
TEST(SODicesAudioFileTest, RandomPicksAreDistinctAndCutToTheSet) {
    struct Case {
        int setSize;
        int asked;
        bool pickLast;
        std::vector<std::string> expected;
    };
    // The pick-first case also fixes how a pick is removed. Taking index 0 out of four clips must
    // leave clip1 in front; moving the last clip into the gap would give clip3 next. Zero and
    // negative requests give an empty list.
    const Case cases[] = {
        {4, 3, false, {"clip0", "clip1", "clip2"}},
        {4, 3, true, {"clip3", "clip2", "clip1"}},
        {2, 3, true, {"clip1", "clip0"}},  // a smaller set gives all its clips
        {4, 4, true, {"clip3", "clip2", "clip1", "clip0"}},
        {3, 0, false, {}},
        {3, -2, false, {}},
        {0, 2, false, {}},
    };
    for (const auto& c : cases) {
        // The upper bound is exclusive, so with four clips left the last index is max - 1 = 3.
        Engine::ScopedRandomSource random([&](int min, int max) { return c.pickLast ? max - 1 : min; });
        EXPECT_EQ(Names(MakeSet(c.setSize).GetRandomClip(c.asked)), c.expected)
            << c.setSize << " clips, " << c.asked << " asked";
    }
}

TEST(SODicesAudioFileTest, RandomPicksNeverRepeatWithTheRealGenerator) {
    // Drawing four of five clips with replacement would give four different ones in only 120 of
    // 625 cases, so fifty rounds in a row leave a repeat almost no chance to go unnoticed.
    const auto set = MakeSet(5);
    for (int round = 0; round < 50; ++round) {
        auto names = Names(set.GetRandomClip(4));
        EXPECT_EQ(names.size(), 4u);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 4u);
    }
}

TEST(SODicesAudioFileTest, SingleRandomClipAndCounts) {
    Engine::ScopedRandomSource random([](int, int max) { return max - 1; });
    const auto set = MakeSet(3);
    ASSERT_TRUE(set.GetRandomClip());
    EXPECT_EQ(set.GetRandomClip()->name(), "clip2");
    EXPECT_EQ(set.nbClip(), 3);
    EXPECT_TRUE(set.AtLeast(3));
    EXPECT_FALSE(set.AtLeast(4));

    const SODicesAudioFile empty;
    EXPECT_EQ(empty.GetRandomClip(), nullptr);
    EXPECT_TRUE(empty.AtLeast(0));
    EXPECT_FALSE(empty.AtLeast(1));
}

TEST(SODicesAudioFileTest, UnreadableFilesAreLeftOut) {
    Engine::LogCapture log;
    const auto set = SODicesAudioFile::Load({"sounds/dice/TwoDices1.wav", "sounds/dice/NoSuchClip.wav"});
    EXPECT_EQ(set.nbClip(), 1);
    EXPECT_EQ(log.Count("NoSuchClip.wav", nullptr), 1u);
    // The constructor drops null clips as well, which is why code that walks a set can dereference
    // each clip without a check.
    EXPECT_EQ(SODicesAudioFile({nullptr, MakeClip("a"), nullptr}).nbClip(), 1);
}

// The clips shipped with the app: enough for distinct picks, short, and equally loud.
TEST(SODicesAudioFileTest, ShippedSetsAreShortEvenClips) {
    Engine::LogCapture log;
    const SODicesAudioFile sets[] = {SODicesAudioFile::CreateTwoDices(), SODicesAudioFile::CreateFourDices()};
    // A file that failed to load would be left out and merely logged, so the empty log shows that
    // the sets are complete before they are measured.
    EXPECT_TRUE(log.Lines().empty());
    std::vector<double> levels;
    for (const auto& set : sets) {
        EXPECT_TRUE(set.AtLeast(3));
        for (const auto& clip : set.dicesClip()) {
            EXPECT_GE(clip->length(), 0.3) << clip->name();
            EXPECT_LE(clip->length(), 0.8) << clip->name();
            levels.push_back(RmsDb(*clip));
        }
    }
    ASSERT_FALSE(levels.empty());
    // Clips of both sets are held to the first one's level. Each may lie 0.5 dB to either side of
    // it, so two clips can differ by up to 1 dB.
    for (double level : levels) EXPECT_NEAR(level, levels.front(), 0.5);
}
