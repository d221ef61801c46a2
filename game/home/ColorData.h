#pragma once

#include "engine/math/Color.h"

namespace brelmoss {

// A player colour: balls, converted cells and trails take the main colour, towers and characters
// the darker shadow colour.
struct ColorData {
  engine::Color mainColor;
  engine::Color shadowColor;

  template <class V>
  void Visit(V& v) {
    v("mainColor", mainColor);
    v("shadowColor", shadowColor);
  }
};

}  // namespace brelmoss
