/*
 * Converts colours between float and byte channels, between RGB and HSV, and into text. Both HSV
 * directions divide the hue circle into six sectors and use Mathf::Repeat to wrap the hue.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  float max = std::fmax(rgb.r, std::fmax(rgb.g, rgb.b));
  float min = std::fmin(rgb.r, std::fmin(rgb.g, rgb.b));
  float range = max - min;
  v = max;
  s = max > 0.0f ? range / max : 0.0f;
  // A grey has no hue, and dividing by its zero range must be avoided, so hue is reported as 0.
  if (range <= 0.0f) {
    h = 0.0f;
    return;
  }
  // Sixths of the circle: red at 0, green at 2, blue at 4.
  float sixths;
  if (max == rgb.r) {
    sixths = (rgb.g - rgb.b) / range;
  } else if (max == rgb.g) {
    sixths = 2.0f + (rgb.b - rgb.r) / range;
  } else {
    sixths = 4.0f + (rgb.r - rgb.g) / range;
  }
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, which wraps to about
  // 0.917.
  h = Mathf::Repeat(sixths / 6.0f, 1.0f);
  if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
  // The remainder sends a hue that Repeat returns as exactly 1 back to sector 0.
  int sector = static_cast<int>(std::floor(sixths)) % 6;
  float f = sixths - std::floor(sixths);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  Color c;
  // p is the lowest channel, q falls and t rises across a sector. Hue 0.25 with s and v at 1 is
  // sector 1 with f 0.5, giving (0.5, 1, 0).
  switch (sector) {
    case 0: c = {v, t, p}; break;
    case 1: c = {q, v, p}; break;
    case 2: c = {p, v, t}; break;
    case 3: c = {p, q, v}; break;
    case 4: c = {t, p, v}; break;
    default: c = {v, p, q}; break;
  }
  if (!hdr) {
    c.r = Mathf::Clamp01(c.r);
    c.g = Mathf::Clamp01(c.g);
    c.b = Mathf::Clamp01(c.b);
  }
  return c;
}

std::string Color::ToString() const {
  char text[128];
  std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
  return text;
}

std::string Color32::ToString() const {
  char text[64];
  std::snprintf(text, sizeof text, "RGBA(%d, %d, %d, %d)", r, g, b, a);
  return text;
}

}  // namespace engine
