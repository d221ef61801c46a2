// BuilderManager: the pointer on the island (touch, hold to pick up, carry, drop, tap for details),
// edge scrolling, and the developer key.

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/BoardManager.h"

namespace brelmoss {
namespace {

// A building is picked up after being held still for longer than this.
constexpr float kHoldSeconds = 0.5f;
// A carried building floats this high over the ground.
constexpr float kCarryHeight = 1.5f;
constexpr float kReturnSeconds = 0.25f;
constexpr float kFocusSeconds = 0.5f;
// The dragged building shows this far beyond the finger, so the finger does not hide it.
constexpr float kGroundPointLead = 3.0f;

// Tests a single named layer, so a building in front does not hide the ground from a "Ground" ray.
// Without a main camera there is no hit.
bool RayAt(const engine::Vector3& screen, const char* layer, engine::RaycastHit& hit) {
  engine::Camera* camera = engine::Camera::main();
  return camera && engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, engine::Mathf::Infinity,
                                            engine::LayerMask::GetMask(layer));
}

}  // namespace

void BuilderManager::Update() {
  // The developer grant must not reach players: a release build ignores the key.
  if (engine::Input::GetKeyDown(engine::KeyCode::C) && engine::Application::isDebugBuild()) UnlockAll();
  UpdateTouch();
}

// One touch passes through three stages. The press picks the building and notes where and when,
// holding may turn the touch into a carry, and the release opens the details, drops the building
// or puts it back. _selectedBuilding links the stages and is cleared on release, so a touch that
// hit no building does nothing in the later two.
void BuilderManager::UpdateTouch() {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    // A press on the UI must not also pick the building behind it.
    if (IsPointerOverUIObject()) return;
    _dragOffset = engine::Vector3::zero;
    engine::RaycastHit hit;
    if (RayAt(pointer, "Building", hit)) {
      _selectedBuilding = hit.collider->GetComponentInParent<Building>();
      if (Building* building = _selectedBuilding.get()) {
        // Kept for the whole touch: a failed drop returns the building to this cell, and a
        // successful one names it as the place the building left.
        _cellClicked = building->Cell;
        _mousePosition = pointer;
        _mouseClickTime = engine::Time::time();
        _draggedBuilding = false;
        _origPosition = building->transform()->position();
        DraggingSomething = true;
      }
    }
  }

  if (engine::Input::GetMouseButtonUp(0)) {
    UnhighlightCells();
    DraggingSomething = false;
    if (Building* building = _selectedBuilding.get()) {
      // The comparison is exact, so the slightest shift between press and release rules out a tap.
      // A building that was picked up but never moved also opens its details, then snaps back to
      // its cell.
      if (engine::Vector3::Distance(pointer, _mousePosition) == 0.0f) {
        if (BuilderUIManager* ui = BuilderUIManager::Instance()) ui->OpenBuildingDetail(*building);
        if (_draggedBuilding) ReturnSelected(false);
      } else if (_draggedBuilding) {
        if (references.CameraDrag) references.CameraDrag->SetEnabled(true);
        BoardManager* board = BoardManager::Instance();
        BoardCell* target = board ? board->GetCellBuilder(building->transform()->position()) : nullptr;
        if (target && CanBuildOn(target, *building)) {
          // The move in the record needs the old cell, so it is read before the building goes onto
          // the new one.
          const engine::Vector2Int from = _cellClicked ? _cellClicked->Position : building->Cell->Position;
          building->BuildOnCell(*target);
          AddBuildingOnCell(*building, *target);
          NakamaPlayerData::Instance()->BuildingSaveData.State.MoveBuilding(from.x, from.y, target->Position.x,
                                                                            target->Position.y, building->Id);
        } else {
          // No cell below or a refused cell: the building glides back to where it was picked up.
          ReturnSelected(true);
        }
      }
    }
    // Reached by each release, also by one that moved without a carry, such as a quick swipe
    // across a building, which changes nothing on the island.
    _draggedBuilding = false;
    _selectedBuilding = nullptr;
    if (references.CameraDrag) references.CameraDrag->SetEnabled(true);
  } else if (engine::Input::GetMouseButton(0) && _selectedBuilding) {
    Building* building = _selectedBuilding.get();
    engine::RaycastHit hit;
    // Both conditions must hold: the pointer is over the ground and more than 0.5 s have passed.
    // After 0.4 s the building still stays put.
    if (RayAt(pointer, "Ground", hit) && engine::Time::time() - _mouseClickTime > kHoldSeconds) {
      const engine::Vector3 p = hit.point;
      if (!_draggedBuilding) {
        // A pickup needs the pointer on the very spot of the press; if it has wandered off when
        // the time is up, no carry begins.
        if (engine::Vector3::Distance(pointer, _mousePosition) == 0.0f) {
          // The building leaves the map while it is in the air, and the camera drag goes off so
          // that the finger moves the building and not the view.
          RemoveBuilding(*building);
          if (references.CameraDrag) references.CameraDrag->SetEnabled(false);
          _draggedBuilding = true;
          const engine::Vector3 at = building->transform()->position();
          // Keeps the gap between the building and the touched ground point, so the building does
          // not jump under the finger. With the building at x 250 and the ground hit at 250.4 the
          // offset is -0.4, and a later hit at 252.4 gives 252.
          _dragOffset = {at.x - p.x, 0.0f, at.z - p.z};
        }
        if (!_draggedBuilding) {
          // The early return skips the call at the end, so edge scrolling is run here and still
          // happens once in the frame.
          DragCameraFollow();
          return;
        }
      }
      building->transform()->SetLocalPosition({p.x + _dragOffset.x, kCarryHeight, p.z + _dragOffset.z});
      HighlightTileAtPosition(*building);
    }
  }
  DragCameraFollow();
}

void BuilderManager::ReturnSelected(bool animate) {
  Building* building = _selectedBuilding.get();
  if (!building) return;
  if (animate) {
    engine::DOMove(building->transform(), _origPosition, kReturnSeconds);
  } else {
    building->transform()->SetPosition(_origPosition);
  }
  // The pickup took the building out of the map; without this its cells would count as free. The
  // cells are entered at once, even while the glide back is still running.
  if (_cellClicked) AddBuildingOnCell(*building, *_cellClicked);
}

void BuilderManager::DragCameraFollow() {
  if (!engine::Input::GetMouseButton(0) || !DraggingSomething || !references.CameraContainer) return;
  const engine::Camera* camera = engine::Camera::main();
  // Maps a field of view of 10 to 55 onto 0 to 1, so a wider view scrolls faster: 4 units per
  // second at 10, 7 at 32.5 and 10 from 55 up. Without a camera the slowest speed applies.
  const float t = engine::Mathf::Clamp01(((camera ? camera->fieldOfView() : 10.0f) - 10.0f) / 45.0f);
  const float step = engine::Mathf::Lerp(4.0f, 10.0f, t) * engine::Time::deltaTime();
  const engine::Vector3 pointer = engine::Input::mousePosition();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  engine::Vector3 move = engine::Vector3::zero;
  // The bottom band is deeper than the top one: on a screen 2000 high, scrolling starts at about
  // 1860 and above or 400 and below. The two axes are tested apart, so a corner scrolls
  // diagonally.
  if (pointer.y >= 0.93f * height) {
    move.z += step;
  } else if (pointer.y <= 0.2f * height) {
    move.z -= step;
  }
  if (pointer.x > 0.95f * width) {
    move.x += step;
  } else if (pointer.x < 0.05f * width) {
    move.x -= step;
  }
  engine::Transform* container = references.CameraContainer.get();
  container->SetPosition(container->position() + move);
}

void BuilderManager::MoveCameraToCellCoord(float x, float z) {
  if (!references.CameraContainer) return;
  engine::Transform* container = references.CameraContainer.get();
  // The container keeps its own height; only x and z change.
  engine::DOLocalMove(container, {x, container->localPosition().y, z}, kFocusSeconds);
}

engine::Vector3 BuilderManager::GetMousePositionOnGround(float height) const {
  engine::RaycastHit hit;
  if (!RayAt(engine::Input::mousePosition(), "Ground", hit)) return engine::Vector3::zero;
  return {hit.point.x, height, hit.point.z + kGroundPointLead};
}

bool BuilderManager::IsPointerOverUIObject() const {
  const engine::EventSystem* events = engine::EventSystem::current();
  // Without an event system no element can be hit, so the press goes to the island.
  if (!events) return false;
  engine::PointerEventData data;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  data.position = {pointer.x, pointer.y};
  std::vector<engine::RaycastResult> results;
  events->RaycastAll(data, results);
  return !results.empty();
}

}  // namespace brelmoss
