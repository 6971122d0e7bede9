#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Emits particles from its object's position and moves them in game time. Directions come from
// its own generator, seeded from the engine's Random when the system is made, so a seeded run
// repeats. The renderer draws Particles(); this class draws nothing.
class ParticleSystem : public Behaviour {
 public:
  static constexpr float kGravity = 9.81f;

  ParticleSystem();

  // Changes reach particles emitted from then on.
  ParticleSettings& Main() { return settings_; }
  const ParticleSettings& Main() const { return settings_; }
  void SetRandomSeed(std::uint32_t seed) { random_.Seed(seed); }

  // Starts a cycle, with its burst; nothing while it plays already.
  void Play();
  // Stops emitting; live particles fly on until they die.
  void Stop();
  // Removes every live particle.
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // From Play until Stop, or for a system that plays once, until its cycle has ended and its
  // last particle has died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  std::span<const Particle> Particles() const { return particles_; }
  // Seconds into the current cycle.
  float CycleTime() const { return cycleTime_; }

  void OnEnable() override;
  void Update() override;

 private:
  void EmitOverTime(float deltaTime);
  void AdvanceCycle(float deltaTime);
  void Move(float deltaTime);
  Vector3 Direction();

  ParticleSettings settings_;
  RandomGenerator random_;
  std::vector<Particle> particles_;
  float cycleTime_ = 0;
  float emissionCredit_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
