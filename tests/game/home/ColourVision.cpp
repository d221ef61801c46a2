/*
 * Turns sRGB colours into linear light, and from there either into Lab values or through a 3x3
 * matrix that imitates a colour-blind viewer. To compare two colours for a given viewer, run
 * Simulate on both, ToLab on each result and DeltaE2000 on the pair. Simulate takes and returns
 * gamma-encoded sRGB, so its output fits ToLab directly. The functions share no mutable state.
 */
#include "tests/game/home/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colour_vision {
namespace {

using Matrix = double[3][3];

// Rows are output red, green and blue. Each row sums to about 1 (0.367322 + 0.860646 - 0.227968 =
// 1), so white and greys keep their look; an edit must preserve those sums.
constexpr Matrix kDeuteranopia = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kProtanopia = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The clamp is needed because the matrices can leave the gamut: pure blue gives a deuteranope's
// red of -0.227968, which becomes 0.
double ToGamma(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
// Hue angle in degrees from 0 up to 360, with b first as in atan2: b = -1, a = 0 gives -90 and so
// 270. A grey has no hue and reports 0.
double Hue(double b, double a) {
  if (a == 0.0 && b == 0.0) return 0.0;
  const double h = Degrees(std::atan2(b, a));
  return h < 0.0 ? h + 360.0 : h;
}
double Pow7(double x) { return std::pow(x, 7.0); }

}  // namespace

Lab ToLab(const engine::Color& srgb) {
  const double r = ToLinear(srgb.r), g = ToLinear(srgb.g), b = ToLinear(srgb.b);
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  // The straight line replaces the steep cube root near black. Both branches give 6/29 at the
  // threshold, so there is no jump, and black gets L = 0.
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double DeltaE2000(const Lab& x, const Lab& y) {
  const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
  const double cMean = (c1 + c2) / 2.0;
  const double g = 0.5 * (1.0 - std::sqrt(Pow7(cMean) / (Pow7(cMean) + Pow7(25.0))));
  const double a1 = (1.0 + g) * x.a, a2 = (1.0 + g) * y.a;
  const double c1p = std::hypot(a1, x.b), c2p = std::hypot(a2, y.b);
  const double h1 = Hue(x.b, a1), h2 = Hue(y.b, a2);

  double dh = 0.0;
  // Takes the short way round the circle: hues 350 and 10 differ by -340, which becomes 20. If
  // either colour is grey the difference stays 0.
  if (c1p * c2p != 0.0) {
    dh = h2 - h1;
    if (dh > 180.0) dh -= 360.0;
    if (dh < -180.0) dh += 360.0;
  }
  const double dL = y.L - x.L;
  const double dC = c2p - c1p;
  const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));

  const double lMean = (x.L + y.L) / 2.0;
  const double cMeanP = (c1p + c2p) / 2.0;
  // With a grey its hue is 0, so the sum is the other colour's hue. Otherwise the mean must lie on
  // the short arc: 350 and 20 average 185, which is turned to 5.
  double hMean = h1 + h2;
  if (c1p * c2p != 0.0) {
    hMean = (h1 + h2) / 2.0;
    if (std::abs(h1 - h2) > 180.0) hMean += hMean < 180.0 ? 180.0 : -180.0;
  }
  const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                   0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
  const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
  const double rC = 2.0 * std::sqrt(Pow7(cMeanP) / (Pow7(cMeanP) + Pow7(25.0)));
  const double sL = 1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
  const double sC = 1.0 + 0.045 * cMeanP;
  const double sH = 1.0 + 0.015 * cMeanP * t;
  const double rT = -std::sin(Radians(2.0 * dTheta)) * rC;
  return std::sqrt(std::pow(dL / sL, 2.0) + std::pow(dC / sC, 2.0) + std::pow(dH / sH, 2.0) +
                   rT * (dC / sC) * (dH / sH));
}

engine::Color Simulate(const engine::Color& srgb, Vision vision) {
  if (vision == Vision::Normal) return srgb;
  // Any vision other than Normal and Deuteranopia lands on the protanopia matrix, so a new enum
  // value needs its own choice here.
  const Matrix& m = vision == Vision::Deuteranopia ? kDeuteranopia : kProtanopia;
  const double in[3] = {ToLinear(srgb.r), ToLinear(srgb.g), ToLinear(srgb.b)};
  double out[3];
  for (int row = 0; row < 3; ++row) out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
  return {static_cast<float>(ToGamma(out[0])), static_cast<float>(ToGamma(out[1])),
          static_cast<float>(ToGamma(out[2])), srgb.a};
}

const char* Name(Vision vision) {
  switch (vision) {
    case Vision::Normal:
      return "normal vision";
    case Vision::Deuteranopia:
      return "deuteranopia";
    case Vision::Protanopia:
      return "protanopia";
  }
  return "?";
}

}  // namespace colour_vision
