#pragma once

// Colours: `Color` with float channels (nominally 0..1, not clamped) and `Color32` with byte
// channels. They convert into each other implicitly; a float channel becomes the nearest byte after
// clamping to 0..1. A default Color is transparent black (0, 0, 0, 0). Color equality is
// approximate like the vectors'.

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/math/Vector4.h"

namespace engine {

struct Color32;

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
  float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }

  static Color Lerp(const Color& from, const Color& to, float t);
  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
  // Hue, saturation and value, each in [0, 1]; alpha is left out.
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
  // An opaque colour from hue (wrapping), saturation and value. With hdr false the channels are
  // clamped to [0, 1]; otherwise a value above 1 gives channels above 1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)".
  std::string ToString() const;

  template <class V>
  void Visit(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  Color32(const Color& c);
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  // "RGBA(r, g, b, a)".
  std::string ToString() const;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The engine's yellow is a warm one, not pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return c * s; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
constexpr Color& operator+=(Color& x, const Color& y) { return x = x + y; }
constexpr Color& operator-=(Color& x, const Color& y) { return x = x - y; }
constexpr Color& operator*=(Color& x, const Color& y) { return x = x * y; }
constexpr Color& operator*=(Color& c, float s) { return c = c * s; }
constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
constexpr bool operator==(const Color32& x, const Color32& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline std::ostream& operator<<(std::ostream& out, const Color& c) { return out << c.ToString(); }
inline std::ostream& operator<<(std::ostream& out, const Color32& c) { return out << c.ToString(); }

}  // namespace engine
