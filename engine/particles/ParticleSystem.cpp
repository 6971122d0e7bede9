/*
 * Simulates particles one step per Update. Move ages and moves the live ones first, so particles
 * emitted afterwards are not advanced in the frame of their birth. Emission then adds those due by
 * rate and, for a looping system, by burst. playing_ and emitting_ differ between the end of a
 * one-off cycle and the death of its last particle.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A zero-length cycle would burst without end.
constexpr float kShortestCycle = 0.01f;

}  // namespace

ParticleSystem::ParticleSystem() : random_(Random::Generator().NextUInt()) {}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = emitting_ = true;
  cycleTime_ = 0;
  emissionCredit_ = 0;
  Emit(settings_.burstCount);
}

void ParticleSystem::Stop() {
  playing_ = emitting_ = false;
}

void ParticleSystem::Emit(int count) {
  // Lowering maxParticles below the live count would make this negative, and clamp needs an upper
  // bound of at least 0. With 990 of 1000 alive, a burst of 20 adds 10.
  const int room = std::max(settings_.maxParticles - static_cast<int>(particles_.size()), 0);
  const Vector3 origin = GetTransform().Position();
  for (int i = 0; i < std::clamp(count, 0, room); ++i) {
    particles_.push_back({origin, Direction() * settings_.startSpeed,
                          std::max(settings_.startSize, 0.0f), settings_.startColor, 0,
                          std::max(settings_.startLifetime, 0.0f)});
  }
}

void ParticleSystem::OnEnable() {
  if (settings_.playOnAwake) Play();
}

void ParticleSystem::Update() {
  const float deltaTime = Time::DeltaTime();
  Move(deltaTime);
  if (IsEmitting()) {
    EmitOverTime(deltaTime);
    AdvanceCycle(deltaTime);
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitOverTime(float deltaTime) {
  // The fraction is carried over: at 10 a second and 0.25 s a frame, 2.5 emits 2 and keeps 0.5,
  // then 3.0 emits 3.
  emissionCredit_ += std::max(settings_.rateOverTime, 0.0f) * deltaTime;
  const float whole = std::floor(emissionCredit_);
  emissionCredit_ -= whole;
  Emit(static_cast<int>(whole));
}

void ParticleSystem::AdvanceCycle(float deltaTime) {
  const float duration = std::max(settings_.duration, kShortestCycle);
  cycleTime_ += deltaTime;
  while (cycleTime_ >= duration) {
    if (!settings_.loop) {
      cycleTime_ = duration;
      emitting_ = false;
      return;
    }
    // Subtracting keeps the overshoot: a 2.5 s step from 0 with a 1 s cycle bursts twice and
    // leaves 0.5.
    cycleTime_ -= duration;
    Emit(settings_.burstCount);
  }
}

void ParticleSystem::Move(float deltaTime) {
  const Vector3 pull = Vector3::Down() * (kGravity * settings_.gravityModifier * deltaTime);
  for (Particle& particle : particles_) {
    particle.age += deltaTime;
    particle.velocity += pull;
    particle.position += particle.velocity * deltaTime;
  }
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vector3 ParticleSystem::Direction() {
  // Sphere directions ignore the object's rotation; circle ones turn with it.
  if (settings_.shape == EmissionShape::Sphere) return random_.OnUnitSphere();
  const float angle = random_.Range(0.0f, 2 * Mathf::PI);
  return GetTransform().Rotation() * Vector3{std::cos(angle), std::sin(angle), 0};
}

}  // namespace engine
