/*
 * Holds a colour as four floats with arithmetic channel by channel. The constructor and operators
 * do not clamp, so a sum can exceed 1 until the caller limits it.
 */
#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

// Linear RGBA, each channel in [0, 1].
struct Color {
  // The default is opaque black, not transparent.
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                   std::uint8_t a = 255) {
    // 255 maps to exactly 1 and 51 to 0.2; no gamma conversion is made.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // Hue, saturation and value each in [0, 1]; hue wraps.
  static Color HSVToRGB(float hue, float saturation, float value);
  // Hue comes back as 0 for greys, and saturation as 0 for black.
  static void RGBToHSV(Color color, float& hue, float& saturation, float& value);
  static Color Lerp(Color a, Color b, float t) {
    // Keeps the result between a and b for any t outside [0, 1].
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too: White() * 0.5f is half transparent, and WithAlpha(1) makes it opaque again.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
