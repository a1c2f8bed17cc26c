#pragma once
// The dice sound service: one clip of the two-dice set for a remainder of one to three
// dice and one clip of the four-dice set for every full four dice, all started together
// on pooled sources; and the app-wide sound switch, kept in the preferences.

#include "app/dice/SODicesAudioFile.h"
#include "app/dice/SoundButtonView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/services/AudioSource.h"

#include <vector>

namespace NoctavisTools {

// One pooled source: plays one clip once, at full volume, never looping.
class SoundSource : public Engine::Component {
public:
    // Plays the clip from its start; without a clip nothing plays.
    void Play(SODicesAudioFile::Clip clip);
    // Stops and lets go of the clip.
    void Stop();
    bool isPlaying() const { return _source.isPlaying(); }
    const SODicesAudioFile::Clip& clip() const { return _source.clip(); }

protected:
    void OnDestroy() override { _source.Stop(); }

private:
    Engine::AudioSource _source;
};

// The standard source template: an element "AudioSource" holding one SoundSource.
Engine::Element& BuildSoundSource(Engine::Element& parent);

class SoundManager : public Engine::Component {
public:
    static inline constexpr const char* USE_SOUND = "USE_SOUND";
    // The pool's bound: sources playing and idle together. A roll plays at most five
    // clips, so this is several rolls sounding at once; a clip beyond it is not played.
    static constexpr size_t MAX_SOURCES = 32;

    // Reads the switch (on when never stored), shows it on the button, applies it and stores it.
    void Initialize();
    // The sound of a roll of that many dice; the duration is accepted and not used.
    void PlaySoundFor(int dices, float duration);
    // Starts every clip at once, each on an idle source (new ones made as needed, up to
    // MAX_SOURCES).
    void PlayClips(const std::vector<SODicesAudioFile::Clip>& clips);
    // Master volume 1 when on, 0 when off; stores 1 or 0 under USE_SOUND when asked.
    void SetSoundState(bool state, bool writeToDisk);
    // The button's click with the state it shows: switches to the other one and stores it.
    void OnSoundButton(bool state);

    bool useSound() const { return _useSound; }

    // Editor fields.
    SODicesAudioFile _sOTwoDicesAudioFile;
    SODicesAudioFile _sOFourDicesAudioFile;
    Engine::Handle<SoundButtonView> _soundButtionView;  // none: no button shows the switch
    // Where sources are made; none means under the manager's own element.
    Engine::Handle<Engine::Element> _soundParents;
    Engine::Template _audioSourcePrefab = BuildSoundSource;
    // The app's two sets are read from their files at the first roll's sound, not while
    // the first screen is being built.
    bool _appSetsPending = false;

protected:
    // Waits that stop with the manager can no longer hand their sources back.
    void OnDisable() override;

private:
    void LoadAppSets();
    Engine::Handle<SoundSource> CreateSource();
    void InnerPlayClip(const SODicesAudioFile::Clip& clip);
    Engine::Routine WaitForEndOfClip(Engine::Handle<SoundSource> source);
    void StopSource(const Engine::Handle<SoundSource>& source);

    bool _useSound = true;
    std::vector<Engine::Handle<SoundSource>> _audioSourcesAvalables;  // idle, switched off
    std::vector<Engine::Handle<SoundSource>> _audioSourcesInPlays;
};

// The app's sound service: the two clip sets (read at the first roll) and a "Sound Sources"
// child for the pool.
Engine::Element& BuildSoundManager(Engine::Element& parent);

}  // namespace NoctavisTools
