#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// Xorshift128: small, fast and the same sequence on every machine and standard library, which
// replayable runs need (std:: distributions differ between libraries).
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 0) { Seed(seed); }
  void Seed(std::uint32_t seed);

  std::uint32_t NextUInt();
  // [min, max): max itself is never returned; min when max <= min.
  int Range(int min, int max);
  // [min, max], both ends included.
  float Range(float min, float max);
  // [0, 1], both ends included.
  float Value();
  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();
  Vector3 OnUnitSphere();

 private:
  std::array<std::uint32_t, 4> state_{};
};

// The engine's shared generator, seeded from the command line or a test.
struct Random {
  static RandomGenerator& Generator();
  static void InitState(std::uint32_t seed) { Generator().Seed(seed); }
  static int Range(int min, int max) { return Generator().Range(min, max); }
  static float Range(float min, float max) { return Generator().Range(min, max); }
  static float Value() { return Generator().Value(); }
  static Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
  static Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
  static Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }
};

// Random 128-bit identifiers from the operating system's entropy, never from the game seed:
// ids must differ between replays of the same run. Game logic that only wants random bits in
// this shape (an order by identifier) draws them from a seeded generator instead.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  static Guid NewGuid();
  static Guid NewGuid(RandomGenerator& source);
  std::string ToString() const;  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"
  bool operator==(const Guid&) const = default;
};

}  // namespace engine
