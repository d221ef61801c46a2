/*
 * Tests the graphics of one canvas against a pointer and appends the hits to the shared results,
 * last drawn first. The canvas's event camera decides the mode: without one the canvas is an
 * overlay, with real sort priorities and distance 0. With one, both priorities are INT_MIN and
 * distance is measured from the camera.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

// False without a canvas, which is why the priority methods can use canvas() unchecked once this
// is true.
bool GraphicRaycaster::isOverlay() const {
  Canvas* own = canvas();
  return own && own->eventCamera() == nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* own = canvas();
  return own ? own->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const { return isOverlay() ? canvas()->sortingOrder() : INT_MIN; }

int GraphicRaycaster::renderOrderPriority() const {
  if (!isOverlay()) return INT_MIN;
  std::vector<Canvas*> order = Canvas::DrawingOrder();
  // The third canvas in the drawing order gets 2; a canvas not in the list gets the list's size.
  return static_cast<int>(std::find(order.begin(), order.end(), canvas()) - order.begin());
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* own = canvas();
  if (!own || !own->isActiveAndEnabled()) return;
  own->rootCanvas()->UpdateRect();
  Camera* camera = own->eventCamera();
  const Vector2& point = eventData.position;
  // A camera that draws to part of the screen takes only pointers inside that part.
  if (camera && !camera->pixelRect().Contains(point)) return;

  std::vector<Graphic*> graphics = own->CollectGraphics();
  struct Hit {
    int depth;
    Graphic* graphic;
  };
  std::vector<Hit> hits;
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    Graphic* graphic = graphics[i];
    if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
    // Depth is the index in the full list, skipped graphics included: if 1 and 4 of five are hit,
    // 4 is reported before 1.
    if (graphic->Raycast(point, camera)) hits.push_back({static_cast<int>(i), graphic});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

  Vector3 viewForward = camera ? camera->transform()->forward() : Vector3::forward;
  Vector3 viewOrigin = camera ? camera->transform()->position() : Vector3::zero;
  for (const Hit& hit : hits) {
    RectTransform& rect = *hit.graphic->rectTransform();
    Vector3 facing = rect.rotation() * Vector3::forward;
    // A graphic turned half round gives -1 and is skipped; one seen exactly edge-on gives 0 and is
    // skipped too.
    if (_ignoreReversedGraphics && Vector3::Dot(viewForward, facing) <= 0.0f) continue;
    Vector3 world;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point, camera, world);
    RaycastResult result;
    result.gameObject = hit.graphic->gameObject();
    result.module = this;
    // Depth along the view direction, not the straight line: a point 4 units ahead and 3 to the
    // side gives 4, not 5.
    result.distance = camera ? Vector3::Dot(world - viewOrigin, viewForward) : 0.0f;
    // Hits that earlier raycasters left in the list count too, so after two of them the first one
    // here gets 2.
    result.index = static_cast<int>(results.size());
    result.depth = hit.depth;
    result.sortingOrder = own->sortingOrder();
    result.worldPosition = world;
    result.worldNormal = -facing;
    result.screenPosition = point;
    results.push_back(result);
  }
}

}  // namespace engine
