#pragma once
// A set of dice sound clips (one set for two dice, one for four) and the random
// picks the sound service makes from it.

#include "engine/services/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace NoctavisTools {

class SODicesAudioFile {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    // Missing clips (none) are left out.
    explicit SODicesAudioFile(std::vector<Clip> dicesClip = {});
    // Loads the WAV files at these asset paths; one that cannot be read is left out
    // (the loader logs it).
    static SODicesAudioFile Load(const std::vector<std::string>& assetPaths);
    // The app's two sets, from assets/sounds/dice/.
    static SODicesAudioFile CreateTwoDices();
    static SODicesAudioFile CreateFourDices();

    int nbClip() const { return static_cast<int>(_dicesClip.size()); }
    // min(nbClips, nbClip) distinct clips in random order (all of them when the set is smaller).
    std::vector<Clip> GetRandomClip(int nbClips) const;
    // One clip at random; none when the set is empty.
    Clip GetRandomClip() const;
    bool AtLeast(int count) const { return nbClip() >= count; }

    const std::vector<Clip>& dicesClip() const { return _dicesClip; }

private:
    std::vector<Clip> _dicesClip;
};

}  // namespace NoctavisTools
