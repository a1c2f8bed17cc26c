/*
 * Plays a clip on the audio device under an id unique to the source, and judges whether it still
 * plays by the clock alone.
 */
#include "engine/services/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/services/AudioDevice.h"

#include <atomic>

namespace Engine {

namespace {
uint64_t NextSourceId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

AudioSource::AudioSource() : _id(NextSourceId()) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stopping first clears _started, so isPlaying never reads the length of a null or exchanged
    // clip.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    Stop();
    if (!_clip) return;
    _started = true;
    _startRealtime = Time::realtimeSinceStartup();
    AudioDevice::Start(_id, _clip);
}

void AudioSource::Stop() {
    // _started stays set after the clip has run out, so a later Stop still reaches the device.
    if (!_started) return;
    _started = false;
    AudioDevice::Stop(_id);
}

bool AudioSource::isPlaying() const {
    return _started && Time::realtimeSinceStartup() - _startRealtime < _clip->length();
}

}  // namespace Engine
