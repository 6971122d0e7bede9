/*
 * Makes the game's four sound clips in code and hands them to the SoundManager together with an
 * AudioSource on the same object. PlaySound does nothing without a source and a clip, so Build has
 * to run before the first sound is wanted.
 */
#include "app/Games/Rings/RingsSounds.h"

#include <vector>

#include "app/Games/Rings/SoundManager.h"
#include "engine/scene/GameObject.h"

namespace Games::Rings {

namespace {

using engine::AudioClip;

// Two rising notes, bright enough to mark a clear over the drop's click.
std::shared_ptr<AudioClip> Chime() {
  std::vector<float> samples;
  for (const float hz : {784.0f, 1175.0f}) {
    // Kept in a local so that both iterators below come from the same clip and stay valid during
    // the copy.
    const auto note = AudioClip::Tone("chime note", hz, 0.09f, 0.35f);
    samples.insert(samples.end(), note->Data().begin(), note->Data().end());
  }
  return std::make_shared<AudioClip>("Line Destroy", AudioClip::kProceduralRate, 1,
                                     std::move(samples));
}

}  // namespace

void RingsSounds::Build(SoundManager& sound) {
  auto* source = sound.GetGameObject().AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  sound.source = source;
  sound.dropRing = AudioClip::Chirp("Drop Ring", 420, 300, 0.08f, 0.45f);
  sound.lineDestroy = Chime();
  sound.gameOver = AudioClip::Chirp("Game Over", 520, 130, 0.7f, 0.4f);
  sound.button = AudioClip::Tone("Button", 1200, 0.04f, 0.3f);
}

}  // namespace Games::Rings
