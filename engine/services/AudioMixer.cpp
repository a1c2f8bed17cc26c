/*
 * Adds the voices' samples into the caller's buffer, then applies the volume and clamps. Mix only
 * moves each voice's position forward; a voice at its clip's end stays listed, adding nothing,
 * until a Start or Stop erases it.
 */
#include "engine/services/AudioMixer.h"

#include <algorithm>

namespace Engine {

void AudioMixer::Start(uint64_t id, std::shared_ptr<const AudioClip> clip) {
    Stop(id);
    // A null or empty clip still stops what id played, but adds no voice.
    if (clip && clip->frames() > 0) _voices.push_back({id, std::move(clip)});
}

void AudioMixer::Stop(uint64_t id) {
    std::erase_if(_voices, [id](const Voice& voice) { return voice.id == id; });
    DropFinished();
}

void AudioMixer::Mix(float* out, size_t frames, float volume) {
    const size_t count = frames * AudioClip::CHANNELS;
    std::fill(out, out + count, 0.f);
    for (auto& voice : _voices) {
        const auto& samples = voice.clip->samples();
        // With 100 frames left and 1024 asked for, take is 100 and the rest keeps the zeros filled
        // in above.
        size_t take = std::min(frames, voice.clip->frames() - voice.frame);
        const float* source = samples.data() + voice.frame * AudioClip::CHANNELS;
        for (size_t i = 0; i < take * AudioClip::CHANNELS; ++i) out[i] += source[i];
        voice.frame += take;
    }
    // Clamping comes after the volume: a sum of 1.6 at volume 0.5 passes as 0.8.
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i] * volume, -1.f, 1.f);
}

// Freeing clips here, on the caller's thread, keeps deallocation out of the audio callback.
void AudioMixer::DropFinished() {
    std::erase_if(_voices, [](const Voice& voice) { return voice.frame >= voice.clip->frames(); });
}

}  // namespace Engine
