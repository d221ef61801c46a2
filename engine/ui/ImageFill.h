#pragma once

// The part of an image a fill shows, as triangles in the unit square: (0, 0) is the image's
// bottom-left corner and (1, 1) its top-right, for positions and texture coordinates alike. The
// window maps the square onto the image's rectangle and the sprite.
//
// Origins, by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the corner
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 the edge 0 bottom, 1 left,
// 2 top, 3 right; Radial360 the edge the sweep starts from, 0 bottom, 1 right, 2 top, 3 left.
// Radial fills sweep about the origin (the centre for Radial360) clockwise or counter-clockwise;
// a counter-clockwise Radial90 or Radial180 starts from the far side, so both directions fill
// the same shape at amount 1.

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct FillTriangle {
  Vector2 a;
  Vector2 b;
  Vector2 c;
};

// `amount` is clamped to [0, 1]; 0 shows nothing and 1 the whole square. An origin out of range
// counts as 0.
std::vector<FillTriangle> FillTriangles(FillMethod method, int origin, float amount, bool clockwise);

// Whether a point of the unit square lies in the shown part (edges included).
bool FillContains(const std::vector<FillTriangle>& triangles, const Vector2& point);

}  // namespace engine
