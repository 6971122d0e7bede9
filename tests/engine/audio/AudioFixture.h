/*
 * Lets audio tests put sources on new objects, run the engine for a span of time and then read the
 * audio system's list of played sounds. Sources made here share the fixture's one clip, so a test
 * can compare against it.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineTest.h"

// An engine with a source ready to play, and a half-second beep.
class AudioFixture : public testing_support::EngineTest {
 protected:
  engine::AudioSource* MakeSource(const std::string& name = "Speaker") {
    auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    source->SetClip(beep);
    return source;
  }
  const std::vector<engine::PlayedSound>& Played() {
    return engine::AudioSystem::Current().Played();
  }
  void Seconds(double seconds) { Engine().RunSeconds(seconds); }

  std::shared_ptr<engine::AudioClip> beep = engine::AudioClip::Tone("Beep", 880, 0.5f);
};
