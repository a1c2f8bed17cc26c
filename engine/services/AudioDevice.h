#pragma once
// The machine's sound output and the app's master volume. Without a usable device
// (none present, SDL's audio cannot open, or NOCTAVIS_HEADLESS=1) a silent driver
// takes its place: sources still play by the clock, nothing is heard.

#include "engine/services/AudioClip.h"

#include <cstdint>
#include <memory>

namespace Engine {

class AudioDevice {
public:
    // Opens the output once (later calls do nothing); playing opens it on demand.
    static void Open();
    static void Close();
    // True when the silent driver is in use (also before Open).
    static bool isSilent();

    // The app's master volume, 0..1 (values outside are clamped; NaN is refused).
    static float masterVolume();
    static void SetMasterVolume(float volume);

private:
    friend class AudioSource;
    static void Start(uint64_t sourceId, std::shared_ptr<const AudioClip> clip);
    static void Stop(uint64_t sourceId);
};

}  // namespace Engine
