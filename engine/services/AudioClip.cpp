/*
 * Turns a WAV file, or samples already in memory, into a shared, read-only clip of 48 kHz stereo
 * floats. Load reads the file through SDL, converts it inside one buffer and hands the result to
 * FromSamples, which builds the clip. Failures in Load go through Fail, so the caller gets one
 * logged line and a null pointer.
 */
#include "engine/services/AudioClip.h"

#include "engine/services/AssetPath.h"
#include "engine/services/Log.h"

#include <SDL.h>

#include <cstring>

namespace Engine {

namespace {
// Frees SDL's buffer on each way out of Load; SDL_FreeWAV accepts null, so a failed load needs no
// special case.
struct WavBuffer {
    Uint8* data = nullptr;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

std::shared_ptr<const AudioClip> Fail(const std::string& path, const char* reason) {
    Log::Error("Could not load sound clip : " + path + " (" + reason + ")");
    return nullptr;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view assetPath) {
    const std::string path = AssetPath::Of(assetPath).string();
    SDL_AudioSpec sourceFormat{};
    WavBuffer wav;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &sourceFormat, &wav.data, &length)) return Fail(path, SDL_GetError());

    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, sourceFormat.format, sourceFormat.channels, sourceFormat.freq, AUDIO_F32SYS, CHANNELS, SAMPLE_RATE);
    if (built < 0) return Fail(path, SDL_GetError());
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // source length.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    if (length > 0) std::memcpy(buffer.data(), wav.data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) != 0) return Fail(path, SDL_GetError());
    // When no conversion was needed (built is 0), the bytes copied in are already the result.
    size_t bytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;

    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return FromSamples(std::string(assetPath), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> stereoSamples) {
    // Integer division drops an incomplete frame: 5 samples become 5 / 2 * 2 = 4.
    stereoSamples.resize(stereoSamples.size() / CHANNELS * CHANNELS);
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(stereoSamples)));
}

}  // namespace Engine
