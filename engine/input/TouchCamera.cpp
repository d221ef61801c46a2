/*
 * Steers the camera once a frame from the fingers that are allowed to, or from the mouse when
 * there are no touches. Update gathers them with their movement, then pans for one finger, or
 * zooms and pans for two or more, using the first two. Which fingers started on the UI is
 * remembered across frames, because that is decided only when they go down.
 */
#include "engine/input/TouchCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

struct Finger {
  Vector2 position;
  Vector2 delta;
};

// Where the line of sight through a screen point meets the ground plane.
bool GroundPoint(const Camera& camera, const Vector2& screenPoint, float groundHeight, Vector3& point) {
  Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  // A nearly level ray does not usefully meet the plane, and the division below would blow up.
  if (std::fabs(ray.direction().y) < 1e-6f) return false;
  // From height 10 with direction y -0.5 and ground 0, this is (0 - 10) / -0.5 = 20 along the ray.
  // A negative result means the plane lies behind the ray.
  float distance = (groundHeight - ray.origin().y) / ray.direction().y;
  if (distance < 0.0f) return false;
  point = ray.GetPoint(distance);
  return true;
}

}  // namespace

bool TouchCamera::OverGui(const Vector2& screenPoint) const {
  EventSystem* system = EventSystem::current();
  if (!_ignoreStartedOverGui || !system) return false;
  PointerEventData probe;
  probe.position = screenPoint;
  std::vector<RaycastResult> hits;
  system->RaycastAll(probe, hits);
  return std::any_of(hits.begin(), hits.end(), [](const RaycastResult& hit) {
    // Hits from other kinds of raycaster do not count as UI.
    return dynamic_cast<GraphicRaycaster*>(hit.module.get()) != nullptr;
  });
}

void TouchCamera::Pan(Camera& camera, const Vector2& from, const Vector2& to) {
  Vector3 before;
  Vector3 after;
  if (!GroundPoint(camera, from, _groundHeight, before) || !GroundPoint(camera, to, _groundHeight, after)) return;
  Transform& view = *camera.transform();
  // If ground x 3 was under the old point and 5 is under the new one, the camera moves by -2,
  // which brings 3 under the new point.
  view.SetPosition(view.position() + (before - after));
}

void TouchCamera::Zoom(Camera& camera, float factor) {
  // Written this way round so that NaN is refused too.
  if (!(factor > 0.0f)) return;
  if (camera.orthographic()) {
    camera.SetOrthographicSize(
        Mathf::Clamp(camera.orthographicSize() * factor, _minOrthographicSize, _maxOrthographicSize));
  } else {
    camera.SetFieldOfView(Mathf::Clamp(camera.fieldOfView() * factor, _minFieldOfView, _maxFieldOfView));
  }
}

void TouchCamera::Update() {
  Camera* camera = GetComponent<Camera>();
  Vector3 mouse3 = Input::mousePosition();
  Vector2 mouse{mouse3.x, mouse3.y};
  if (!camera) {
    // Kept current without a camera, so one added later does not start with a jump.
    _lastMouse = mouse;
    return;
  }

  std::vector<Finger> fingers;
  if (Input::touchCount() > 0) {
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch touch = Input::GetTouch(i);
      if (touch.phase == TouchPhase::Began && OverGui(touch.position)) _ignoredFingers.insert(touch.fingerId);
      bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
      if (!_ignoredFingers.contains(touch.fingerId)) fingers.push_back({touch.position, touch.deltaPosition});
      // Forgotten only after the check above, so the last movement of an ignored finger is still
      // dropped, and a new touch may reuse the id.
      if (lifted) _ignoredFingers.erase(touch.fingerId);
    }
  } else {
    _ignoredFingers.clear();
    if (Input::GetMouseButtonDown(0)) _mouseIgnored = OverGui(mouse);
    // The frame of the press is left out, since its movement includes the way the mouse came
    // before the button went down.
    if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0) && !_mouseIgnored) {
      fingers.push_back({mouse, mouse - _lastMouse});
    }
    if (_zoom && Input::mouseScrollDelta().y != 0.0f && !OverGui(mouse)) {
      // With a step of 0.1, one unit up gives 0.9. Twelve units would give -0.2, which Zoom
      // refuses, so the factor stops at 0.1.
      Zoom(*camera, std::max(0.1f, 1.0f - _wheelZoomStep * Input::mouseScrollDelta().y));
    }
  }
  _lastMouse = mouse;

  if (fingers.size() == 1 && _pan) {
    Pan(*camera, fingers[0].position - fingers[0].delta, fingers[0].position);
  } else if (fingers.size() >= 2) {
    Vector2 a = fingers[0].position;
    Vector2 b = fingers[1].position;
    Vector2 aBefore = a - fingers[0].delta;
    Vector2 bBefore = b - fingers[1].delta;
    float spread = Vector2::Distance(a, b);
    float spreadBefore = Vector2::Distance(aBefore, bBefore);
    // Fingers spreading from 100 to 200 pixels give 0.5, so an orthographic size of 10 becomes 5,
    // within the limits. A zero distance gives no usable ratio.
    if (_zoom && spread > 0.0f && spreadBefore > 0.0f) Zoom(*camera, spreadBefore / spread);
    if (_pan) Pan(*camera, (aBefore + bBefore) * 0.5f, (a + b) * 0.5f);
  }
}

void TouchCamera::OnEnable() {
  Vector3 mouse = Input::mousePosition();
  // Movement made while this was disabled must not count as a drag.
  _lastMouse = {mouse.x, mouse.y};
}

void TouchCamera::OnDisable() {
  _ignoredFingers.clear();
  _mouseIgnored = false;
}

}  // namespace engine
