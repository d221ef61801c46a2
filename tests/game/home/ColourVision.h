#pragma once

#include "engine/math/Color.h"

// Measures of how far apart two colours look: CIELAB under the sRGB D65 white, the CIEDE2000
// difference, and the look of a colour to a dichromat (Machado, Oliveira and Fernandes 2009, full
// severity, in linear RGB).
namespace colour_vision {

struct Lab {
  double L = 0.0;
  double a = 0.0;
  double b = 0.0;
};

enum class Vision { Normal, Deuteranopia, Protanopia };

Lab ToLab(const engine::Color& srgb);
double DeltaE2000(const Lab& x, const Lab& y);
// The sRGB colour as that vision sees it, clamped to the gamut.
engine::Color Simulate(const engine::Color& srgb, Vision vision);

const char* Name(Vision vision);

}  // namespace colour_vision
