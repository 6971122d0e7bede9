/*
 * Converts between RGB and hue, saturation and value by cutting the hue circle into six sectors.
 * Alpha takes no part.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::HSVToRGB(float hue, float saturation, float value) {
  hue = hue - std::floor(hue);
  saturation = Mathf::Clamp01(saturation);
  value = Mathf::Clamp01(value);
  const float sector = hue * 6.0f;
  // A tiny negative hue can round up to 1 when wrapped, giving sector 6; the modulo returns it to
  // 0.
  const int index = static_cast<int>(sector) % 6;
  const float fraction = sector - std::floor(sector);
  const float p = value * (1 - saturation);
  const float q = value * (1 - saturation * fraction);
  const float t = value * (1 - saturation * (1 - fraction));
  switch (index) {
    case 0:
      return {value, t, p};
    case 1:
      return {q, value, p};
    case 2:
      return {p, value, t};
    case 3:
      return {p, q, value};
    case 4:
      return {t, p, value};
    default:
      return {value, p, q};
  }
}

void Color::RGBToHSV(Color color, float& hue, float& saturation, float& value) {
  const float max = std::max({color.r, color.g, color.b});
  const float min = std::min({color.r, color.g, color.b});
  const float delta = max - min;
  value = max;
  saturation = max > 0 ? delta / max : 0;
  // Greys have no hue, and going on would divide by zero.
  if (delta <= 0) {
    hue = 0;
    return;
  }
  float sector;
  if (max == color.r)
    sector = (color.g - color.b) / delta;
  else if (max == color.g)
    sector = 2 + (color.b - color.r) / delta;
  else
    sector = 4 + (color.r - color.g) / delta;
  hue = sector / 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to about
  // 0.917.
  if (hue < 0) hue += 1;
}

}  // namespace engine
