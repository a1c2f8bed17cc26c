/*
 * Checks sound from the file to the output: loading a WAV into an AudioClip, playing it through an
 * AudioSource, summing voices in AudioMixer and writing them out through AudioDevice. With the
 * silent driver no samples are needed, and whether a source is playing follows from the frame
 * clock, which the tests step by hand. The mixer is tested directly on small sample lists, and the
 * last test runs the real device path into a file. Master volume and clock are shared by the
 * program, so tests put them back.
 */
#include "engine/core/Time.h"
#include "engine/services/AudioClip.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/AudioMixer.h"
#include "engine/services/AudioSource.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

using namespace Engine;

namespace {
// WAV numbers have their low byte first: 0x1234 is written as 0x34, 0x12.
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

// A mono 16-bit PCM WAV holding samples.
std::string Wav(int sampleRate, const std::vector<int16_t>& samples) {
    std::string data;
    for (int16_t s : samples) Put16(data, static_cast<uint16_t>(s));
    std::string wav = "RIFF";
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples. For the 12000 samples of the fixture that is 36 +
    // 24000 = 24036.
    Put32(wav, static_cast<uint32_t>(36 + data.size()));
    wav += "WAVEfmt ";
    // The length of the format chunk's body, which is the six fields written next.
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 1);  // mono
    Put32(wav, static_cast<uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes for each sample. The next field is the same two
    // bytes for one frame.
    Put32(wav, static_cast<uint32_t>(sampleRate * 2));
    Put16(wav, 2);
    Put16(wav, 16);
    wav += "data";
    Put32(wav, static_cast<uint32_t>(data.size()));
    return wav + data;
}

// Steps the frame clock as the headless backend does.
void AdvanceTo(double seconds) { Time::BeginFrame(seconds, seconds, 0.1f); }

// Starts each test at 10 seconds on the clock with a half-second clip on disk. The clock does not
// start from zero, so a playing time that forgot to subtract its start would show.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        AdvanceTo(10.0);
        std::vector<int16_t> half(12000, 8000);  // 0.5 s at 24 kHz
        path = folder / "dice.wav";
        ASSERT_TRUE(Storage::WriteFileAtomic(path, Wav(24000, half)));
    }
    void TearDown() override { Time::Reset(); }

    TempFolder folder;
    std::filesystem::path path;
};
}  // namespace

TEST_F(SoundTest, LoadedClipKnowsItsLength) {
    auto clip = AudioClip::Load(path.string());
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);
    ASSERT_FALSE(clip->samples().empty());
    // Mono is spread over both channels at the same level.
    EXPECT_NEAR(clip->samples()[2000], 8000.f / 32768.f, 0.01f);
    EXPECT_NEAR(clip->samples()[2001], clip->samples()[2000], 1e-4f);
}

TEST_F(SoundTest, UnreadableClipLogsOneErrorAndGivesNothing) {
    // Begins like a WAV file but has no valid content, so the loader has to look past the first
    // four letters.
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "noise.wav", "RIFF but not a sound"));
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load((folder / "noise.wav").string()));
    EXPECT_FALSE(AudioClip::Load((folder / "missing.wav").string()));
    EXPECT_EQ(log.Count("Could not load sound clip", nullptr), 2u);
}

TEST_F(SoundTest, SilentDriverPlaysForTheClipsLength) {
    ASSERT_TRUE(AudioDevice::isSilent()) << "tests run with NOCTAVIS_HEADLESS=1";
    AudioSource source;
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "no clip, nothing plays";

    source.SetClip(AudioClip::Load(path.string()));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    AdvanceTo(10.3);
    EXPECT_TRUE(source.isPlaying());
    // Started at 10.0 with a length of 0.5, the clip is over at exactly 10.5.
    AdvanceTo(10.5);
    EXPECT_FALSE(source.isPlaying());

    // Playing again starts over; Stop ends it at once.
    source.Play();
    // Play was called again at 10.5, so the sound now runs until 11.0 and is still going here.
    AdvanceTo(10.9);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST(MasterVolume, IsClampedAndRefusesNaN) {
    LogCapture log;
    AudioDevice::SetMasterVolume(0.f);
    EXPECT_EQ(AudioDevice::masterVolume(), 0.f);
    AudioDevice::SetMasterVolume(3.f);
    EXPECT_EQ(AudioDevice::masterVolume(), 1.f);
    AudioDevice::SetMasterVolume(-1.f);
    EXPECT_EQ(AudioDevice::masterVolume(), 0.f);
    AudioDevice::SetMasterVolume(std::nanf(""));
    // NaN is refused and the earlier volume of 0 stays. It is the only value logged as refused,
    // since those out of range are quietly clamped.
    EXPECT_EQ(AudioDevice::masterVolume(), 0.f);
    EXPECT_EQ(log.Count("Master volume refused"), 1u);
    AudioDevice::SetMasterVolume(1.f);
}

TEST(AudioMixer, SumsPlayingClipsScalesByVolumeAndClamps) {
    AudioMixer mixer;
    mixer.Start(1, AudioClip::FromSamples("a", {0.5f, -0.5f, 0.5f, -0.5f}));   // 2 frames
    mixer.Start(2, AudioClip::FromSamples("b", {0.75f, -0.75f, 0.1f, 0.1f, 0.2f, 0.2f}));  // 3 frames
    // Filled with 9 so that a sample Mix failed to write would stand out, the silent last frame
    // included.
    std::vector<float> out(4 * AudioClip::CHANNELS, 9.f);
    mixer.Mix(out.data(), 4, 0.5f);
    // Frame 0 sums past 1 before the volume: the volume applies first, then the clamp.
    std::vector<float> expected{0.625f, -0.625f, 0.3f, -0.2f, 0.1f, 0.1f, 0.f, 0.f};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;

    mixer.Start(3, AudioClip::FromSamples("loud", {1.f, 1.f, -1.f, -1.f}));
    mixer.Start(4, AudioClip::FromSamples("loud", {1.f, 1.f, -1.f, -1.f}));
    EXPECT_EQ(mixer.voiceCount(), 2u) << "finished clips are dropped when another starts";
    mixer.Mix(out.data(), 2, 1.f);
    // The two voices sum to 2 and then to -2, and the clamp brings them to 1 and -1.
    EXPECT_EQ(out[0], 1.f);
    EXPECT_EQ(out[2], -1.f);
}

TEST(AudioMixer, StopAndRestartUnderTheSameId) {
    AudioMixer mixer;
    auto clip = AudioClip::FromSamples("c", {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f});
    mixer.Start(7, clip);
    std::vector<float> out(2);
    mixer.Mix(out.data(), 1, 1.f);
    mixer.Start(7, clip);  // restart: one voice, from the first frame
    EXPECT_EQ(mixer.voiceCount(), 1u);
    mixer.Mix(out.data(), 1, 1.f);
    // Without the restart this would be 0.2, the clip's second frame. A second voice beside the
    // first would give 0.3.
    EXPECT_NEAR(out[0], 0.1f, 1e-6f);
    mixer.Stop(7);
    mixer.Mix(out.data(), 1, 1.f);
    EXPECT_EQ(out[0], 0.f);
}

TEST(AudioDevice, MixesPlayingSourcesIntoTheOutputAtTheMasterVolume) {
    // SDL's file-writing driver stands in for a sound card, so the real output path runs.
    TempFolder folder;
    auto output = folder / "output.raw";
    // The variables are set before Open, which has to find them when it picks the driver.
    // Unsetting the headless one lets a real device open.
    ScopedEnv headless("NOCTAVIS_HEADLESS", nullptr);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output.c_str());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "2");
    AudioDevice::Open();
    ASSERT_FALSE(AudioDevice::isSilent());
    AudioDevice::SetMasterVolume(0.5f);

    AudioSource first, second;
    // Sizes are in samples, two for each frame: the first clip is 4800 frames long and the second
    // 2400.
    first.SetClip(AudioClip::FromSamples("a", std::vector<float>(2 * 4800, 0.25f)));
    second.SetClip(AudioClip::FromSamples("b", std::vector<float>(2 * 2400, 0.5f)));
    first.Play();
    second.Play();
    // Wait (bounded) until the output has gone past both clips and back to silence.
    std::vector<float> samples;
    for (int attempt = 0; attempt < 300; ++attempt) {
        ::usleep(10000);
        auto bytes = FileText(output).value_or("");
        // The file may be read in the middle of a write. The division drops an incomplete last
        // sample.
        samples.resize(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        // Searches from the end for the last sample that is not zero. More than 4096 zeros after
        // it count as being back in silence.
        auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s != 0.f; });
        if (last != samples.rbegin() && std::distance(samples.rbegin(), last) > 4096) break;
    }
    AudioDevice::Close();
    AudioDevice::SetMasterVolume(1.f);

    // Both clips give (0.25 + 0.5) * 0.5 = 0.375 and the first alone 0.25 * 0.5 = 0.125. Counting
    // values instead of checking positions lets the clips begin at any point of the output, even
    // in different buffers.
    size_t both = std::count_if(samples.begin(), samples.end(), [](float s) { return std::abs(s - 0.375f) < 1e-4f; });
    size_t firstOnly = std::count_if(samples.begin(), samples.end(), [](float s) { return std::abs(s - 0.125f) < 1e-4f; });
    EXPECT_EQ(both, 2u * 2400) << "both clips together, summed, at half volume";
    EXPECT_EQ(firstOnly, 2u * 2400) << "the rest of the longer clip";
}
