#pragma once
// Sums the playing clips into one output buffer. Not thread-safe by itself: the
// audio device serialises Start/Stop against Mix.

#include "engine/services/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioMixer {
public:
    // Plays clip once from its start under id (replacing what id played).
    void Start(uint64_t id, std::shared_ptr<const AudioClip> clip);
    void Stop(uint64_t id);

    // Writes frames stereo frames: the sum of the playing clips times volume,
    // clamped to -1..1. Finished clips fall silent and are dropped by the next Start/Stop.
    void Mix(float* out, size_t frames, float volume);

    size_t voiceCount() const { return _voices.size(); }

private:
    struct Voice {
        uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        size_t frame = 0;
    };
    void DropFinished();
    std::vector<Voice> _voices;
};

}  // namespace Engine
