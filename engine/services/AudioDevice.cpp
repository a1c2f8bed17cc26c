/*
 * Owns the process's one SDL output and feeds it from one mixer. Start opens the output on demand;
 * from then on SDL runs Callback on its audio thread, which mixes the voices straight into SDL's
 * buffer. That thread shares the mixer with the callers, so Start and Stop change it under the SDL
 * device lock, while the volume is atomic and needs no lock. A device id of 0 means silence, and
 * Start and Stop then leave the mixer alone.
 */
#include "engine/services/AudioDevice.h"

#include "engine/services/AudioMixer.h"
#include "engine/services/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {
struct Output {
    bool opened = false;  // Open was tried
    SDL_AudioDeviceID device = 0;
    AudioMixer mixer;
    std::atomic<float> volume{1.f};
};

// Built on first use and never moved, so the address given to SDL as userdata stays valid while a
// device plays.
Output& TheOutput() {
    static Output output;
    return output;
}

void Callback(void* userData, Uint8* stream, int length) {
    auto* output = static_cast<Output*>(userData);
    // length counts bytes: a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    size_t frames = static_cast<size_t>(length) / (sizeof(float) * AudioClip::CHANNELS);
    // SDL hands out the buffer in the format asked for, aligned for it.
    output->mixer.Mix(reinterpret_cast<float*>(stream), frames, output->volume.load(std::memory_order_relaxed));
}

bool HeadlessRequested() {
    const char* headless = std::getenv("NOCTAVIS_HEADLESS");
    return headless && std::string(headless) == "1";
}

// Runs body with the callback held off, when a device plays.
template <typename Body>
void Locked(Output& output, Body body) {
    if (output.device) SDL_LockAudioDevice(output.device);
    body();
    if (output.device) SDL_UnlockAudioDevice(output.device);
}
}  // namespace

void AudioDevice::Open() {
    auto& output = TheOutput();
    if (output.opened) return;
    // Set before anything can fail, so a headless or failed attempt is not repeated by each Start;
    // Close clears it.
    output.opened = true;
    if (HeadlessRequested()) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio output, sound is silent : ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioClip::CHANNELS;
    wanted.samples = 1024;
    wanted.callback = Callback;
    wanted.userdata = &output;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to what the hardware takes.
    output.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!output.device) {
        Log::Info(std::string("No audio output, sound is silent : ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; the callback runs from here on.
    SDL_PauseAudioDevice(output.device, 0);
}

void AudioDevice::Close() {
    auto& output = TheOutput();
    if (output.device) {
        // Closing ends the callback, which lets the mixer be replaced below without the lock.
        SDL_CloseAudioDevice(output.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        output.device = 0;
    }
    output.mixer = AudioMixer();
    output.opened = false;
}

bool AudioDevice::isSilent() { return TheOutput().device == 0; }

float AudioDevice::masterVolume() { return TheOutput().volume.load(); }

void AudioDevice::SetMasterVolume(float volume) {
    // std::clamp would let NaN through, since comparisons with it are false, and it would spread
    // to the mixed samples.
    if (std::isnan(volume)) {
        Log::Warning("Master volume refused : not a number");
        return;
    }
    TheOutput().volume.store(std::clamp(volume, 0.f, 1.f));
}

void AudioDevice::Start(uint64_t sourceId, std::shared_ptr<const AudioClip> clip) {
    Open();
    auto& output = TheOutput();
    if (!output.device) return;
    Locked(output, [&] { output.mixer.Start(sourceId, std::move(clip)); });
}

void AudioDevice::Stop(uint64_t sourceId) {
    auto& output = TheOutput();
    if (!output.device) return;
    Locked(output, [&] { output.mixer.Stop(sourceId); });
}

}  // namespace Engine
