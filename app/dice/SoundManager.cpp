/*
 * Turns a dice count into clips, plays them on a bounded pool of reusable sources, and applies the
 * sound switch as master volume. PlaySoundFor picks the clips, PlayClips tops up the idle list,
 * and InnerPlayClip moves a source to the playing list until WaitForEndOfClip returns it through
 * StopSource. Idle sources have their elements switched off. With the sound off, clips still run
 * through the pool at volume 0.
 */
#include "app/dice/SoundManager.h"

#include "engine/core/World.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

#include <algorithm>
#include <utility>

namespace NoctavisTools {

void SoundSource::Play(SODicesAudioFile::Clip clip) {
    _source.SetClip(std::move(clip));
    _source.Play();
}

void SoundSource::Stop() { _source.SetClip(nullptr); }

Engine::Element& BuildSoundSource(Engine::Element& parent) {
    return Engine::Instantiate(parent, "AudioSource", [](Engine::Element& root) { root.AddComponent<SoundSource>(); });
}

void SoundManager::Initialize() {
    const bool state = Engine::PlayerPrefs::GetInt(USE_SOUND, 1) != 0;
    if (auto* button = _soundButtionView.get())
        button->Initialize(Engine::Guarded(*this, [this](bool shown) { OnSoundButton(shown); }), state);
    SetSoundState(state, true);
}

void SoundManager::PlaySoundFor(int dices, float /*duration*/) {
    // An empty roll returns before LoadAppSets, so it does not trigger the reading of the sets.
    if (dices <= 0) return;
    LoadAppSets();
    std::vector<SODicesAudioFile::Clip> clips;
    // Seven dice give 7 % 4 = 3, so one two-dice clip, and 7 / 4 = 1, so one four-dice clip; eight
    // dice ask for two four-dice clips alone.
    if (dices % 4 != 0)
        if (auto clip = _sOTwoDicesAudioFile.GetRandomClip()) clips.push_back(std::move(clip));
    const int fours = dices / 4;
    if (fours >= 1)
        for (auto& clip : _sOFourDicesAudioFile.GetRandomClip(fours)) clips.push_back(std::move(clip));
    PlayClips(clips);
}

void SoundManager::PlayClips(const std::vector<SODicesAudioFile::Clip>& clips) {
    // Without its end-of-clip waits a source would never come back to the pool.
    if (!element().activeInHierarchy()) {
        Engine::Log::Error("PlayClips refused : " + element().name + " is inactive");
        return;
    }
    // Handles of destroyed sources would otherwise count as idle and use up a clip each.
    std::erase_if(_audioSourcesAvalables, [](const auto& source) { return !source; });
    const auto wanted = static_cast<size_t>(std::count_if(clips.begin(), clips.end(), [](const auto& c) { return c != nullptr; }));
    // With five clips wanted, one source idle and 30 playing, one more is made and the bound of 32
    // is reached; two clips play and three are dropped.
    while (_audioSourcesAvalables.size() < wanted &&
           _audioSourcesAvalables.size() + _audioSourcesInPlays.size() < MAX_SOURCES) {
        auto source = CreateSource();
        // Without this exit a failing template would be tried again without end.
        if (!source) break;
        _audioSourcesAvalables.push_back(source);
    }
    for (const auto& clip : clips) {
        if (_audioSourcesAvalables.empty()) break;
        if (clip) InnerPlayClip(clip);
    }
}

void SoundManager::LoadAppSets() {
    if (!_appSetsPending) return;
    _appSetsPending = false;
    _sOTwoDicesAudioFile = SODicesAudioFile::CreateTwoDices();
    _sOFourDicesAudioFile = SODicesAudioFile::CreateFourDices();
}

void SoundManager::SetSoundState(bool state, bool writeToDisk) {
    _useSound = state;
    if (auto* button = _soundButtionView.get()) button->SetSoundButtonState(state);
    Engine::AudioDevice::SetMasterVolume(state ? 1.f : 0.f);
    if (writeToDisk) Engine::PlayerPrefs::SetInt(USE_SOUND, state ? 1 : 0);
}

void SoundManager::OnSoundButton(bool state) { SetSoundState(!state, true); }

void SoundManager::OnDisable() {
    // StopSource erases from the live list and takes its argument by reference, so the loop walks
    // a copy.
    auto playing = _audioSourcesInPlays;
    for (const auto& source : playing) StopSource(source);
}

Engine::Handle<SoundSource> SoundManager::CreateSource() {
    Engine::Element& parent = _soundParents ? *_soundParents : element();
    Engine::Element& made = _audioSourcePrefab ? _audioSourcePrefab(parent) : BuildSoundSource(parent);
    auto* source = made.GetComponentInChildren<SoundSource>(true);
    if (!source) {
        Engine::Log::Error("Sound source template has no SoundSource : " + made.name);
        Engine::DestroyImmediate(made);
        return {};
    }
    source->element().SetActive(false);
    return source;
}

void SoundManager::InnerPlayClip(const SODicesAudioFile::Clip& clip) {
    SoundSource* source = _audioSourcesAvalables.back().get();
    _audioSourcesAvalables.pop_back();
    if (!source) return;
    source->element().SetActive(true);
    _audioSourcesInPlays.push_back(source);
    source->Play(clip);
    StartRoutine(WaitForEndOfClip(source));
}

// The handle is taken by value because the routine outlives the call that starts it. If the source
// is destroyed meanwhile, the handle turns empty and the loop ends.
Engine::Routine SoundManager::WaitForEndOfClip(Engine::Handle<SoundSource> source) {
    // A plain frame loop: a WaitWhile holding the handle is freed twice by GCC 12.
    while (source && source->isPlaying()) co_await Engine::NextFrame{};
    StopSource(source);
}

// Call it once per play: the source joins the idle list without a check that it is already there.
void SoundManager::StopSource(const Engine::Handle<SoundSource>& source) {
    // Sources destroyed from outside leave the pool with their wait.
    std::erase_if(_audioSourcesInPlays, [&](const auto& playing) { return !playing || playing == source; });
    SoundSource* idle = source.get();
    if (!idle) return;
    idle->Stop();
    idle->element().SetActive(false);
    _audioSourcesAvalables.push_back(idle);
}

Engine::Element& BuildSoundManager(Engine::Element& parent) {
    return Engine::Instantiate(parent, "SoundManager", [](Engine::Element& root) {
        auto& manager = root.AddComponent<SoundManager>();
        manager._appSetsPending = true;
        manager._soundParents = root.AddChild("Sound Sources");
    });
}

}  // namespace NoctavisTools
