/*
 * Produces repeatable random numbers and shapes from a four-word state, and identifiers from
 * either that generator or the system's random device. The number and shape methods all draw
 * through NextUInt, so the same seed and the same order of calls give the same results. Adding or
 * removing a draw shifts everything that follows it.
 */
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

namespace engine {

void RandomGenerator::Seed(std::uint32_t seed) {
  // Spread the seed over the state the way the engine we imitate does (a 1812433253 LCG).
  state_[0] = seed;
  // The added 1 keeps seed 0 usable: its words start 0, 1, 1812433254, whereas xorshift never
  // leaves an all-zero state.
  for (std::size_t i = 1; i < state_.size(); ++i) state_[i] = 1812433253u * state_[i - 1] + 1u;
  if (state_ == std::array<std::uint32_t, 4>{}) state_[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
  std::uint32_t t = state_[0];
  const std::uint32_t s = state_[3];
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = s;
  t ^= t << 11;
  t ^= t >> 8;
  state_[3] = t ^ s ^ (s >> 19);
  return state_[3];
}

int RandomGenerator::Range(int min, int max) {
  // An empty range returns without using up a draw.
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int. Range(-2, 3) has span 5, so a draw
  // of 7 gives -2 + 7 % 5 = 0.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float RandomGenerator::Value() {
  // The low 23 bits run from 0 to 8388607, which a float holds exactly; dividing by that maximum
  // makes 1 reachable.
  return static_cast<float>(NextUInt() & 0x7FFFFF) / 8388607.0f;
}

float RandomGenerator::Range(float min, float max) {
  return min + (max - min) * Value();
}

Vector3 RandomGenerator::InsideUnitSphere() {
  while (true) {
    // Braces evaluate left to right, so x, y and z take their draws in a fixed order. Points of
    // the cube outside the sphere are thrown away, so the number of draws varies.
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 RandomGenerator::InsideUnitCircle() {
  while (true) {
    const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 RandomGenerator::OnUnitSphere() {
  while (true) {
    const Vector3 p = InsideUnitSphere();
    // Points within 0.01 of the centre are redrawn, since normalizing divides by the length.
    if (p.SqrMagnitude() > 1e-4f) return p.Normalized();
  }
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator{static_cast<std::uint32_t>(std::random_device{}())};
  return generator;
}

namespace {

template <typename Source>
Guid GuidFrom(Source&& next) {
  Guid guid;
  for (std::size_t i = 0; i < guid.bytes.size(); i += 4) {
    const std::uint32_t word = next();
    // Shifting fixes the byte order on any machine: 0x04030201 is stored as 01 02 03 04.
    for (std::size_t j = 0; j < 4; ++j)
      guid.bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0F) | 0x40);  // version 4
  guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return guid;
}

}  // namespace

Guid Guid::NewGuid() {
  // One device per thread, so concurrent calls do not share it.
  static thread_local std::random_device device;
  return GuidFrom([] { return static_cast<std::uint32_t>(device()); });
}

Guid Guid::NewGuid(RandomGenerator& source) {
  return GuidFrom([&] { return source.NextUInt(); });
}

std::string Guid::ToString() const {
  std::string hex;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Dashes go before these bytes, which makes groups of 8, 4, 4, 4 and 12 digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) hex += '-';
    hex += fmt::format("{:02x}", bytes[i]);
  }
  return hex;
}

}  // namespace engine
