#pragma once
// A sound clip, decoded once into the mixer's format (interleaved stereo floats).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;

    // Decodes a WAV file (a path under the assets folder, or an absolute one); logs
    // one error and gives nothing when it cannot.
    static std::shared_ptr<const AudioClip> Load(std::string_view assetPath);

    // A clip of interleaved stereo samples at SAMPLE_RATE (an odd trailing sample is dropped).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> stereoSamples);

    const std::string& name() const { return _name; }
    double length() const { return static_cast<double>(frames()) / SAMPLE_RATE; }  // seconds
    size_t frames() const { return _samples.size() / CHANNELS; }
    const std::vector<float>& samples() const { return _samples; }

private:
    AudioClip(std::string name, std::vector<float> samples) : _name(std::move(name)), _samples(std::move(samples)) {}
    std::string _name;
    std::vector<float> _samples;
};

}  // namespace Engine
