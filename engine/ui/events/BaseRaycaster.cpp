#include "engine/ui/events/BaseRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<Ref<BaseRaycaster>>& EnabledRaycasters() {
  static std::vector<Ref<BaseRaycaster>> raycasters;
  static const int resetHook = Engine::AddHook(EngineHook::Reset, [] { raycasters.clear(); });
  (void)resetHook;
  return raycasters;
}

}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::allRaycasters() {
  std::vector<BaseRaycaster*> raycasters;
  for (const Ref<BaseRaycaster>& raycaster : EnabledRaycasters()) {
    if (raycaster) raycasters.push_back(raycaster.get());
  }
  return raycasters;
}

bool BaseRaycaster::IsAbove(const RaycastResult& a, const RaycastResult& b) {
  const BaseRaycaster* moduleA = a.module.get();
  const BaseRaycaster* moduleB = b.module.get();
  if (moduleA != moduleB && moduleA && moduleB) {
    const Camera* cameraA = moduleA->eventCamera();
    const Camera* cameraB = moduleB->eventCamera();
    if (cameraA && cameraB && cameraA->depth() != cameraB->depth()) return cameraA->depth() > cameraB->depth();
    if (moduleA->sortOrderPriority() != moduleB->sortOrderPriority()) {
      return moduleA->sortOrderPriority() > moduleB->sortOrderPriority();
    }
    if (moduleA->renderOrderPriority() != moduleB->renderOrderPriority()) {
      return moduleA->renderOrderPriority() > moduleB->renderOrderPriority();
    }
  }
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (moduleA == moduleB && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

void BaseRaycaster::OnEnable() { EnabledRaycasters().push_back(Ref<BaseRaycaster>(this)); }

void BaseRaycaster::OnDisable() {
  std::erase_if(EnabledRaycasters(), [this](const Ref<BaseRaycaster>& raycaster) { return raycaster.get() == this; });
}

}  // namespace engine
