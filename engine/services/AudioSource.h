#pragma once
// Plays one clip once. isPlaying holds from Play until the clip's length has
// elapsed in real time (the frame clock), with or without an audio device.

#include "engine/services/AudioClip.h"

#include <cstdint>
#include <memory>

namespace Engine {

class AudioSource {
public:
    AudioSource();
    ~AudioSource();  // stops what it plays
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }

    // Plays the clip once from its start (restarting it when it already plays);
    // without a clip nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;

private:
    uint64_t _id;
    std::shared_ptr<const AudioClip> _clip;
    bool _started = false;
    double _startRealtime = 0.0;
};

}  // namespace Engine
