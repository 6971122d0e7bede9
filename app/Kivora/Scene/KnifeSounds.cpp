/*
 * Synthesises the game's sounds from tones, chirps and noise and lists them with their playback
 * settings. Joined puts clips end to end and Layered adds them together; both label the result as
 * one channel at kProceduralRate, so their inputs must be in that form too. All builds the list on
 * its first call and returns a copy each time.
 */
#include "app/Kivora/Scene/KnifeSounds.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/Kivora/Scene/FruitKinds.h"
#include "app/Kivora/Scene/HolderLayouts.h"

namespace Kivora {
namespace {

using engine::AudioClip;
using Managers::AudioClipDetails;

std::shared_ptr<AudioClip> Joined(const std::string& name,
                                  const std::vector<std::shared_ptr<AudioClip>>& parts) {
  std::vector<float> samples;
  for (const auto& part : parts) samples.insert(samples.end(), part->Data().begin(), part->Data().end());
  return std::make_shared<AudioClip>(name, AudioClip::kProceduralRate, 1, std::move(samples));
}

// Two clips played at once.
std::shared_ptr<AudioClip> Layered(const std::string& name, const AudioClip& a, const AudioClip& b) {
  // The result is as long as the longer clip, and the shorter one adds nothing past its end. Sums
  // aren't clamped, so the two levels must leave room for each other.
  std::vector<float> samples(std::max(a.Data().size(), b.Data().size()), 0.0f);
  for (std::size_t i = 0; i < a.Data().size(); ++i) samples[i] += a.Data()[i];
  for (std::size_t i = 0; i < b.Data().size(); ++i) samples[i] += b.Data()[i];
  return std::make_shared<AudioClip>(name, AudioClip::kProceduralRate, 1, std::move(samples));
}

// A light marimba-like tune in C, two bars, looping without a seam.
std::shared_ptr<AudioClip> Music() {
  constexpr float kNotes[] = {523, 659, 784, 659, 587, 698, 880, 698,
                              523, 659, 784, 1047, 988, 784, 659, 587};
  std::vector<std::shared_ptr<AudioClip>> notes;
  for (const float hz : kNotes) notes.push_back(AudioClip::Tone("note", hz, 0.2f, 0.16f));
  return Joined("Knife Music", notes);
}

// The snap falls to half its starting pitch, 900 to 450 for the first fruit, over a burst of
// noise. The seed gives each fruit its own noise.
std::shared_ptr<AudioClip> Cut(const std::string& name, float pitch, std::uint32_t seed) {
  const auto squelch = AudioClip::Noise("squelch", 0.18f, 0.45f, seed);
  const auto snap = AudioClip::Chirp("snap", pitch, pitch * 0.5f, 0.09f, 0.3f);
  return Layered(name, *squelch, *snap);
}

}  // namespace

std::vector<AudioClipDetails> KnifeSounds::All() {
  // A static local is initialised once even when threads race for it; a second caller waits until
  // the list is complete.
  static const std::vector<AudioClipDetails> sounds = [] {
    std::vector<AudioClipDetails> all{
        {"BGMusic2", Music(), true, 0.5f, 1},
        {"Shoot", AudioClip::Chirp("Shoot", 1400, 500, 0.12f, 0.35f), false, 0.8f, 1},
        {"JuiceCreate",
         Joined("JuiceCreate", {AudioClip::Chirp("pour", 300, 900, 0.3f, 0.35f),
                                AudioClip::Tone("ding", 1319, 0.2f, 0.3f)}),
         false, 1, 1},
        {"LooseLife", AudioClip::Chirp("LooseLife", 420, 160, 0.35f, 0.45f), false, 1, 1},
        {"KnifeMiss", AudioClip::Noise("KnifeMiss", 0.45f, 0.5f, 9), false, 1, 1},
        {"Click", AudioClip::Tone("Click", 1500, 0.04f, 0.3f), false, 1, 1},
        {"ClockTick", AudioClip::Tone("ClockTick", 2200, 0.03f, 0.35f), false, 1, 1},
    };
    // Each fruit gets the next seed and a pitch 130 higher: 21 and 900, then 22 and 1030.
    std::uint32_t seed = 20;
    float pitch = 900;
    for (const FruitKind& kind : FruitKinds::All()) {
      all.push_back({kind.cutSound, Cut(kind.cutSound, pitch, ++seed), false, 1, 1});
      pitch += 130;
    }
    // A rising scale, one step per block of the blender.
    for (int block = 1; block <= HolderLayouts::kMostSlots; ++block) {
      // Each block goes up two semitones: block 1 is 392, block 2 about 440, and block 7 is 784,
      // an octave above the first. The cast keeps the division from rounding down to whole
      // octaves.
      const float hz = 392 * std::pow(2.0f, static_cast<float>(block - 1) / 12 * 2);
      const std::string name = "BlenderFill" + std::to_string(block);
      all.push_back({name, AudioClip::Tone(name, hz, 0.12f, 0.3f), false, 0.8f, 1});
    }
    return all;
  }();
  return sounds;
}

}  // namespace Kivora
