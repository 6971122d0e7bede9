/*
 * Plays particle systems for set spans of engine time and checks the particles they hold.
 * MakeSystem hands out a stopped, empty system; a test then changes its settings through Main,
 * calls Play and moves time on with Seconds. Play emits the first burst at once, so counts can be
 * checked before any time has passed. Random shapes are compared through Positions, under the
 * engine's seed or the system's own.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  // A system that waits for Play, at (1, 2, 0).
  ParticleSystem* MakeSystem() {
    GameObject* object = GameObject::Create("Splash");
    object->GetTransform().SetPosition({1, 2, 0});
    auto* system = object->AddComponent<ParticleSystem>();
    system->Stop();  // made outside a scene build, it played on being enabled
    // Stop leaves live particles flying, so the ones from that first play have to be cleared
    // separately.
    system->Clear();
    return system;
  }
  void Seconds(double seconds) { Engine().RunSeconds(seconds); }
  // Copies the positions, so a result can still be compared after the engine that made it has been
  // replaced.
  std::vector<Vector3> Positions(const ParticleSystem& system) {
    std::vector<Vector3> positions;
    for (const Particle& particle : system.Particles()) positions.push_back(particle.position);
    return positions;
  }
};

TEST_F(ParticleSystemTest, BurstEmitsAgesAndDies) {
  ParticleSystem* system = MakeSystem();
  ParticleSettings& main = system->Main();
  main.burstCount = 12;
  main.startColor = Color(1, 0.5f, 0, 1);
  main.startSize = 0.3f;
  main.startSpeed = 4;
  main.startLifetime = 0.5f;
  // Emission ends after 0.2 seconds but the particles live for 0.5, which gives a span in which
  // the system plays without emitting.
  main.duration = 0.2f;
  system->Play();

  ASSERT_EQ(system->Particles().size(), 12u);
  for (const Particle& particle : system->Particles()) {
    EXPECT_EQ(particle.position, Vector3(1, 2, 0));
    EXPECT_NEAR(particle.velocity.Magnitude(), 4, 1e-4);
    EXPECT_FLOAT_EQ(particle.velocity.z, 0) << "a circle in the xy plane";
    EXPECT_EQ(particle.color, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(particle.size, 0.3f);
  }
  Seconds(0.25);
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsPlaying()) << "until its last particle dies";
  for (const Particle& particle : system->Particles()) {
    EXPECT_NEAR(particle.age, 0.25f, 1e-3);
    // At speed 4 a particle covers 4 * 0.25 = 1 unit from its start.
    EXPECT_NEAR(Vector3::Distance(particle.position, {1, 2, 0}), 1, 1e-2);
  }
  // Brings the total to 0.55 seconds, just past the lifetime of 0.5.
  Seconds(0.3);
  EXPECT_TRUE(system->Particles().empty());
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
  auto run = [this](std::uint32_t seed) {
    // Has to come before MakeSystem, since the system belongs to the engine that is running when
    // it is made.
    RestartEngine({.seed = seed});
    ParticleSystem* system = MakeSystem();
    system->Main().shape = EmissionShape::Sphere;
    system->Play();
    Seconds(0.2);
    return Positions(*system);
  };
  const auto first = run(42);
  // The count comes from the default settings, as only the shape is set here. It also rules out
  // that the comparisons below hold just because the lists are empty.
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(run(42), first);
  EXPECT_NE(run(43), first);
}

TEST_F(ParticleSystemTest, OwnSeedRepeatsWhateverTheEngineDrew) {
  ParticleSystem* a = MakeSystem();
  ParticleSystem* b = MakeSystem();
  a->SetRandomSeed(5);
  b->SetRandomSeed(5);
  a->Play();
  b->Play();
  EXPECT_EQ(Positions(*a), Positions(*b));
  Seconds(0.1);
  EXPECT_EQ(Positions(*a), Positions(*b));
}

TEST_F(ParticleSystemTest, LoopingSystemBurstsEachCycleUntilStopped) {
  ParticleSystem* system = MakeSystem();
  ParticleSettings& main = system->Main();
  main.loop = true;
  main.duration = 0.5f;
  // Outlasts the whole test, so no particle dies and the count is that of all bursts.
  main.startLifetime = 10;
  main.burstCount = 5;
  system->Play();
  system->Play();  // already playing: no second burst
  Seconds(1.1);
  // Bursts fall at 0, 0.5 and 1.0 seconds: 3 * 5 = 15.
  EXPECT_EQ(system->Particles().size(), 15u);
  system->Stop();
  EXPECT_FALSE(system->IsPlaying());
  Seconds(1);
  EXPECT_EQ(system->Particles().size(), 15u) << "no more bursts; the live ones fly on";
  EXPECT_TRUE(system->IsAlive());
}

TEST_F(ParticleSystemTest, GravityAndRateAndTheParticleCap) {
  ParticleSystem* system = MakeSystem();
  ParticleSettings& main = system->Main();
  main.startSpeed = 0;
  main.gravityModifier = 1;
  main.burstCount = 1;
  main.rateOverTime = 30;
  main.duration = 1;
  main.startLifetime = 5;
  system->Play();
  Seconds(1);
  const Particle& first = system->Particles().front();
  // Starting at rest, the particle has speed g after one second and has fallen 0.5 * g from its
  // height of 2. The position gets the wider tolerance, as stepping frame by frame only
  // approximates the fall.
  EXPECT_NEAR(first.velocity.y, -ParticleSystem::kGravity, 0.01f);
  EXPECT_NEAR(first.position.y, 2 - 0.5f * ParticleSystem::kGravity, 0.1f);
  // One from the burst and 30 from the rate; one either way allows for rounding at the frame
  // edges.
  EXPECT_NEAR(static_cast<int>(system->Particles().size()), 31, 1);

  system->Main().maxParticles = 40;
  // About 31 particles are alive, so only some 9 of the 100 fit under the cap of 40.
  system->Emit(100);
  EXPECT_EQ(system->Particles().size(), 40u);
}

TEST_F(ParticleSystemTest, BuiltSystemPlaysOnAwakeAndOutOfRangeSettingsAreSafe) {
  ParticleSystem* system = nullptr;
  Engine().Scenes().AddBuildScene("Game", [&](Scene&) {
    system = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    system->Main().loop = true;
    // A zero duration with looping on must still let frames finish, and the negative lifetime and
    // size must act as zero.
    system->Main().duration = 0;
    system->Main().startLifetime = -1;
    system->Main().startSize = -2;
  });
  Engine().Scenes().LoadScene("Game");
  // The scene is built while this frame runs, which sets the pointer that is checked next.
  Frames(1);
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(system->IsPlaying());
  Frames(5);
  ASSERT_FALSE(system->Particles().empty()) << "those of this frame's bursts";
  for (const Particle& particle : system->Particles()) {
    EXPECT_FLOAT_EQ(particle.size, 0);
    EXPECT_FLOAT_EQ(particle.age, 0) << "older ones have died";
  }
}
