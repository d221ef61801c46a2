/*
 * Manages the points of a line; GetPosition and SetPosition both ask IsIndex before touching the
 * list, so a bad index is logged and never reaches it.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

// A negative count becomes 0; cast to size_t unchecked, -1 would ask for an enormous list.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

bool LineRenderer::IsIndex(int index, const char* method) const {
  if (index >= 0 && index < positionCount()) return true;
  Debug::LogError(std::string("LineRenderer.") + method + ": index " + std::to_string(index) + " is outside the " +
                  std::to_string(positionCount()) + " positions");
  return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return IsIndex(index, "GetPosition") ? _positions[static_cast<std::size_t>(index)] : Vector3::zero;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (IsIndex(index, "SetPosition")) _positions[static_cast<std::size_t>(index)] = position;
}

}  // namespace engine
