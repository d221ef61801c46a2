/*
 * Keeps the list of enabled raycasters, which they join and leave through their enable and disable
 * callbacks, and decides which of two hits lies on top.
 */
#include "engine/ui/events/BaseRaycaster.h"

#include <algorithm>

#include "engine/core/EnabledList.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

EnabledList<BaseRaycaster>& EnabledRaycasters() {
  static auto& raycasters = EnabledList<BaseRaycaster>::Make();
  return raycasters;
}

}  // namespace

// Returned by value, so a raycaster switched on or off meanwhile does not disturb a caller's loop.
std::vector<BaseRaycaster*> BaseRaycaster::allRaycasters() { return EnabledRaycasters().items(); }

bool BaseRaycaster::IsAbove(const RaycastResult& a, const RaycastResult& b) {
  const BaseRaycaster* moduleA = a.module.get();
  const BaseRaycaster* moduleB = b.module.get();
  // Raycasters are compared only when both exist and differ; otherwise the hits' own values
  // decide.
  if (moduleA != moduleB && moduleA && moduleB) {
    const Camera* cameraA = moduleA->eventCamera();
    const Camera* cameraB = moduleB->eventCamera();
    // A raycaster without a camera skips this step and is ranked by the priorities below, where
    // the default INT_MIN loses to any larger value.
    if (cameraA && cameraB && cameraA->depth() != cameraB->depth()) return cameraA->depth() > cameraB->depth();
    if (moduleA->sortOrderPriority() != moduleB->sortOrderPriority()) {
      return moduleA->sortOrderPriority() > moduleB->sortOrderPriority();
    }
    if (moduleA->renderOrderPriority() != moduleB->renderOrderPriority()) {
      return moduleA->renderOrderPriority() > moduleB->renderOrderPriority();
    }
  }
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depth counts only within one raycaster.
  if (moduleA == moduleB && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

void BaseRaycaster::OnEnable() { EnabledRaycasters().Add(*this); }

void BaseRaycaster::OnDisable() { EnabledRaycasters().Remove(*this); }

}  // namespace engine
