/*
 * Fits root canvases to the screen or a camera's view, gathers the graphics a canvas draws and
 * puts canvases in drawing order. Enabled canvases register in one shared list, which
 * UpdateAllRects and DrawingOrder read. Whether a canvas is a root is not stored: it is found by
 * walking up the parents when asked, so reparenting, or toggling a canvas above, takes effect at
 * the next call. Camera and pixel area come from the root canvas, so nested canvases share its
 * mapping to the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFrame.h"

namespace engine {
namespace {

EnabledList<Canvas>& EnabledCanvases() {
  static auto& canvases = EnabledList<Canvas>::Make();
  return canvases;
}

Canvas* EnabledCanvasOn(const GameObject& object) {
  for (Canvas* canvas : object.GetComponents<Canvas>()) {
    if (canvas->enabled()) return canvas;
  }
  return nullptr;
}

// Appends an object's own graphics before its children's, so children draw on top. A nested canvas
// that overrides sorting ends the walk for its whole subtree; `top` exempts the starting canvas,
// which would otherwise exclude itself.
void Collect(Transform& at, std::vector<Graphic*>& graphics, bool top) {
  GameObject& object = *at.gameObject();
  if (!object.activeInHierarchy()) return;
  if (!top) {
    if (Canvas* nested = EnabledCanvasOn(object); nested && nested->overrideSorting()) return;
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->enabled()) graphics.push_back(graphic);
  }
  for (int i = 0; i < at.childCount(); ++i) Collect(*at.GetChild(i), graphics, false);
}

float ViewHeightAt(const Camera& camera, float distance) {
  if (camera.orthographic()) return 2.0f * camera.orthographicSize();
  return 2.0f * distance * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
}

}  // namespace

void Canvas::SetScaleFactor(float factor) {
  // Written as a negated comparison so that NaN is refused too. UpdateRect divides by the factor,
  // so zero must not get in.
  if (!(factor > 0.0f)) {
    Debug::LogWarning("Canvas '" + name() + "': scale factor " + std::to_string(factor) +
                      " is not positive; it stays " + std::to_string(_scaleFactor));
    return;
  }
  _scaleFactor = factor;
}

bool Canvas::isRootCanvas() const {
  for (Transform* at = transform()->parent(); at; at = at->parent()) {
    if (EnabledCanvasOn(*at->gameObject())) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (Transform* at = transform()->parent(); at; at = at->parent()) {
    if (Canvas* above = EnabledCanvasOn(*at->gameObject())) root = above;
  }
  return const_cast<Canvas*>(root);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->_worldCamera.get();
    case RenderMode::WorldSpace:
      return root->_worldCamera ? root->_worldCamera.get() : Camera::main();
  }
  return nullptr;
}

Rect Canvas::pixelRect() const {
  const Canvas* root = rootCanvas();
  if (root->_renderMode != RenderMode::ScreenSpaceOverlay && root->_worldCamera) {
    return root->_worldCamera->pixelRect();
  }
  return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateRect() {
  RectTransform* rect = rectTransform();
  // Nested canvases keep the rectangle their parent layout gives them, and world-space ones stay
  // where they were put.
  if (!rect || !isRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
  Rect pixels = pixelRect();
  // With both anchors at one point the size delta is the size itself, whatever the parent's
  // rectangle. A 1920x1080 area at scale factor 2 becomes 960x540 units.
  rect->SetAnchorMin(Vector2::zero);
  rect->SetAnchorMax(Vector2::zero);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(pixels.size() / _scaleFactor);

  Vector3 worldScale{_scaleFactor, _scaleFactor, _scaleFactor};
  Camera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.get() : nullptr;
  if (camera && pixels.height > 0.0f) {
    const Transform& view = *camera->transform();
    // World size of one canvas unit at the plane distance. An orthographic size of 5 shows 10
    // world units; with 1000 pixels of height and factor 2 a unit is 0.02, and the 500 units of
    // canvas height fill those 10.
    float unit = ViewHeightAt(*camera, _planeDistance) * _scaleFactor / pixels.height;
    worldScale = {unit, unit, unit};
    rect->SetPosition(view.position() + view.forward() * _planeDistance);
    rect->SetRotation(view.rotation());
  } else {
    // Overlay placement, also used in camera mode without a camera: centring on the pixel area
    // makes world coordinates equal screen pixels.
    Vector2 centre = pixels.center();
    rect->SetPosition({centre.x, centre.y, 0.0f});
    rect->SetRotation(Quaternion::identity);
  }
  // The wanted scale is a world scale, so the parent's is divided out. An axis the parent flattens
  // to zero gets 0 instead of an infinite or NaN scale.
  Vector3 parentScale = rect->parent() ? rect->parent()->lossyScale() : Vector3::one;
  auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
  rect->SetLocalScale(
      {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y), divide(worldScale.z, parentScale.z)});
}

std::vector<Graphic*> Canvas::CollectGraphics() const {
  std::vector<Graphic*> graphics;
  Collect(*transform(), graphics, true);
  return graphics;
}

std::vector<Canvas*> Canvas::allCanvases() { return EnabledCanvases().items(); }

std::vector<Canvas*> Canvas::DrawingOrder() {
  std::vector<Canvas*> enabled = allCanvases();
  auto enableIndex = [&enabled](const Canvas* canvas) {
    return std::find(enabled.begin(), enabled.end(), canvas) - enabled.begin();
  };
  std::vector<Canvas*> order;
  for (Canvas* canvas : enabled) {
    if (canvas->sortsOnItsOwn()) order.push_back(canvas);
  }
  // Keys in turn: camera canvases before overlays, camera depth, sorting order, then the root's
  // place in the enabled list. Canvases under the same root can still tie; the stable sort then
  // leaves them in the order they were enabled.
  std::stable_sort(order.begin(), order.end(), [&](const Canvas* a, const Canvas* b) {
    const Camera* cameraA = a->eventCamera();
    const Camera* cameraB = b->eventCamera();
    if ((cameraA == nullptr) != (cameraB == nullptr)) return cameraA != nullptr;
    if (cameraA && cameraB && cameraA->depth() != cameraB->depth()) return cameraA->depth() < cameraB->depth();
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return enableIndex(a->rootCanvas()) < enableIndex(b->rootCanvas());
  });
  return order;
}

void Canvas::UpdateAllRects() {
  // The loop runs over a copy of the enabled list, and UpdateRect itself passes over nested and
  // world-space canvases.
  for (Canvas* canvas : allCanvases()) canvas->UpdateRect();
}

void Canvas::RemapReferences(ReferenceMap& map) { map.Remap(_worldCamera); }

void Canvas::OnEnable() {
  EnabledCanvases().Add(*this);
  UIFrame::Install();
  // Sized at once, so the rectangle is right before the next per-frame update.
  UpdateRect();
}

void Canvas::OnDisable() { EnabledCanvases().Remove(*this); }

}  // namespace engine
