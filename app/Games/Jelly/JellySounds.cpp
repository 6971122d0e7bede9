/*
 * Fills the audio manager's fields with sources, one for the music and one for each effect. Every
 * source sits on its own child object of the manager and gets a clip generated in code, so no
 * sound files are loaded. Only the music loops.
 */
#include "app/Games/Jelly/JellySounds.h"

#include <memory>
#include <string>
#include <vector>

#include "app/Games/Jelly/JAudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

namespace {

using engine::AudioClip;

// A bouncy arpeggio, one bar long, that loops without a seam.
std::shared_ptr<AudioClip> Music() {
  constexpr float kNotes[] = {392, 494, 587, 494, 440, 523, 659, 523};
  std::vector<float> samples;
  for (const float hz : kNotes) {
    const auto note = AudioClip::Tone("note", hz, 0.22f, 0.18f);
    // Notes are joined end to end with no gap, so the order of kNotes is the tune and the bar is
    // as long as its eight notes together.
    samples.insert(samples.end(), note->Data().begin(), note->Data().end());
  }
  // The joined samples have to be played at the rate the tones were generated at, or pitch and
  // tempo would shift.
  return std::make_shared<AudioClip>("Jelly Music", AudioClip::kProceduralRate, 1,
                                     std::move(samples));
}

engine::Ref<engine::AudioSource> Source(engine::GameObject& parent, const std::string& name,
                                        std::shared_ptr<AudioClip> clip, bool loop = false) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  auto* source = object->AddComponent<engine::AudioSource>();
  // Without this the effects could sound as soon as the scene starts; each source waits to be
  // played.
  source->SetPlayOnAwake(false);
  source->SetLoop(loop);
  source->SetClip(std::move(clip));
  return source;
}

}  // namespace

void JellySounds::Build(JAudioManager& audio) {
  engine::GameObject& root = audio.GetGameObject();
  audio.backgroundMusic = Source(root, "Background Music", Music(), true);
  audio.tokenSound = Source(root, "Token Sound", AudioClip::Chirp("token", 880, 1760, 0.12f));
  audio.scoreSound = Source(root, "Score Sound", AudioClip::Tone("score", 660, 0.1f));
  audio.deathSound = Source(root, "Death Sound", AudioClip::Noise("death", 0.5f, 0.6f));
  audio.buttonClickSound = Source(root, "Click Sound", AudioClip::Tone("click", 1200, 0.04f, 0.3f));
  audio.skinSwitchSound = Source(root, "Skin Sound", AudioClip::Chirp("skin", 440, 880, 0.2f));
  // This chirp falls, from 300 to 180, while the token and skin chirps rise.
  audio.notEnoughTokenSound =
      Source(root, "Not Enough Sound", AudioClip::Chirp("not enough", 300, 180, 0.25f));
}

}  // namespace Games::Jelly
