#pragma once
// Each sound test starts with empty preferences in a folder of its own and the master
// volume at 1, and leaves both as it found them.

#include "engine/services/AudioDevice.h"
#include "engine/services/PlayerPrefs.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::SetFolder(prefs.path());
        Engine::AudioDevice::SetMasterVolume(1.f);
    }
    void TearDown() override {
        Engine::PlayerPrefs::SetFolder({});
        Engine::AudioDevice::SetMasterVolume(1.f);
    }

    TempFolder prefs;
};
