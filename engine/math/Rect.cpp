/*
 * Formats a rectangle's corner and size as text, cut at 127 characters.
 */
#include "engine/math/Rect.h"

#include <cstdio>

namespace engine {

std::string Rect::ToString() const {
  char text[128];
  std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
  return text;
}

}  // namespace engine
