/*
 * Loads numbered dice sounds into a set and draws from it at random. Null clips are dropped on
 * construction, so the picks and nbClip deal only with clips that loaded. Drawing leaves the set
 * itself unchanged.
 */
#include "app/dice/SODicesAudioFile.h"

#include "engine/services/Random.h"

#include <algorithm>
#include <utility>

namespace NoctavisTools {

namespace {
// Numbers start at 1: "TwoDices" with 4 gives sounds/dice/TwoDices1.wav to TwoDices4.wav.
std::vector<std::string> SetPaths(const std::string& prefix, int count) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i) paths.push_back("sounds/dice/" + prefix + std::to_string(i) + ".wav");
    return paths;
}
}  // namespace

SODicesAudioFile::SODicesAudioFile(std::vector<Clip> dicesClip) : _dicesClip(std::move(dicesClip)) {
    std::erase(_dicesClip, nullptr);
}

SODicesAudioFile SODicesAudioFile::Load(const std::vector<std::string>& assetPaths) {
    std::vector<Clip> clips;
    for (const auto& path : assetPaths) clips.push_back(Engine::AudioClip::Load(path));
    return SODicesAudioFile(std::move(clips));
}

SODicesAudioFile SODicesAudioFile::CreateTwoDices() { return Load(SetPaths("TwoDices", 4)); }

SODicesAudioFile SODicesAudioFile::CreateFourDices() { return Load(SetPaths("FourDices", 4)); }

std::vector<SODicesAudioFile::Clip> SODicesAudioFile::GetRandomClip(int nbClips) const {
    std::vector<Clip> remaining = _dicesClip;
    // From 4 clips, a request for 6 gives 4 and a negative one gives 0; the cap also keeps
    // `remaining` from running empty before a draw.
    const int count = std::clamp(nbClips, 0, nbClip());
    std::vector<Clip> chosen;
    chosen.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(remaining.size())));
        chosen.push_back(std::move(remaining[index]));
        // Removes the slot just moved from, so no later draw can land on it.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return chosen;
}

SODicesAudioFile::Clip SODicesAudioFile::GetRandomClip() const {
    if (_dicesClip.empty()) return nullptr;
    return _dicesClip[static_cast<size_t>(Engine::Random::Range(0, nbClip()))];
}

}  // namespace NoctavisTools
