/*
 * Carries a building from the list to the island. Each drag event chooses by pointer height
 * between scrolling the list, through messages passed on to the scroll view, and carrying a copy
 * of the building. OnDrag makes that copy on the first event above the list for an entry that can
 * be bought, MoveBuildingToMousePosition places it, and OnEndDrag hands it to the builder or sends
 * it back. _current3DBuilding ties the steps together: while it is empty there is nothing to drop.
 */
#include "game/builder/DragableBuild.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/match/BoardManager.h"

namespace brelmoss {
namespace {

constexpr float kReturnSeconds = 0.15f;
// A land piece skims the water; any other building floats half a unit up while carried.
constexpr float kGroundHeight = -0.05f;
constexpr float kBuildingHeight = 0.5f;

bool IsGroundId(std::string id) {
  // std::tolower is undefined for negative values, so each character passes through unsigned char.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return id == "ground";
}

}  // namespace

void DragableBuild::Awake() { _scroll = GetComponentInParent<engine::ScrollRect>(); }

bool DragableBuild::IsGroundCategory() const {
  return _datas && _datas->Buiding_type() == BuilderManager::CATEGORY_GROUND;
}

void DragableBuild::OnBeginDrag(engine::PointerEventData& eventData) {
  if (_scroll) _scroll->SendMessage("OnBeginDrag", eventData);
}

void DragableBuild::OnDrag(engine::PointerEventData& eventData) {
  // With a screen 1000 pixels high the limit is y = 390: at 380 the list scrolls, at 400 the
  // building is carried.
  if (eventData.position.y / static_cast<float>(engine::Screen::height()) < ListShare) {
    if (_scroll) _scroll->SendMessage("OnDrag", eventData);
    // Coming back down over the list gives up the copy; the next event above the limit makes a new
    // one.
    if (_current3DBuilding) Destroy(_current3DBuilding->gameObject());
    _current3DBuilding = nullptr;
    return;
  }
  if (_scroll) {
    // The list has to let go before the building is carried, and StopMovement ends any glide left
    // from the scrolling.
    _scroll->SendMessage("OnEndDrag", eventData);
    _scroll->StopMovement();
  }
  if (!_buyable || !_datas) return;
  BuilderManager* builder = BuilderManager::Instance();
  BoardManager* board = BoardManager::Instance();
  if (!builder || !board) return;
  if (!_current3DBuilding) {
    builder->DraggingSomething = true;
    Building* prefab = builder->GetBuildingPrefab(_datas->Id());
    if (!prefab) return;
    Building* copy = Instantiate(prefab, board->references.boardContainer.get());
    copy->gameObject()->SetActive(true);
    _current3DBuilding = copy;
    if (IsGroundCategory()) board->ToggleGridCell(true);
    // The ground point under the pointer as the copy appears; a refused copy glides back to it.
    _startPosition = builder->GetMousePositionOnGround(0.0f);
  }
  MoveBuildingToMousePosition();
}

void DragableBuild::MoveBuildingToMousePosition() {
  BuilderManager* builder = BuilderManager::Instance();
  Building* copy = _current3DBuilding.get();
  if (!builder || !copy || !_datas) return;
  const bool ground = IsGroundId(_datas->Id());
  copy->transform()->SetLocalPosition(builder->GetMousePositionOnGround(ground ? kGroundHeight : kBuildingHeight));
  builder->HighlightTileAtPosition(*copy);
  if (ground) {
    // Only x and z are rounded, in world space: (2.6, -0.05, 3.2) becomes (3, -0.05, 3).
    const engine::Vector3 at = copy->transform()->position();
    copy->transform()->SetPosition({static_cast<float>(engine::Mathf::RoundToInt(at.x)), at.y,
                                    static_cast<float>(engine::Mathf::RoundToInt(at.z))});
  }
}

void DragableBuild::OnEndDrag(engine::PointerEventData& eventData) {
  if (_scroll) _scroll->SendMessage("OnEndDrag", eventData);
  Building* copy = _current3DBuilding.get();
  BuilderManager* builder = BuilderManager::Instance();
  if (!copy || !builder) return;
  builder->DraggingSomething = false;
  BoardManager* board = BoardManager::Instance();
  if (IsGroundCategory() && board) board->ToggleGridCell(false);
  // Forgotten whatever BuildOn answers, so the next drag starts with a fresh copy.
  _current3DBuilding = nullptr;
  // The drop point is taken from the pointer at height 0, not from the copy, which is carried at
  // another height.
  if (builder->BuildOn(builder->GetMousePositionOnGround(0.0f), *copy, false)) {
    // Land is now board cells; any other building stays where it was built.
    if (IsGroundCategory()) Destroy(copy->gameObject());
    if (BuilderUIManager* ui = BuilderUIManager::Instance()) ui->OpenBuilder();
    return;
  }
  // The object may be destroyed by something else during the move, so the callback holds a Ref and
  // tests it first.
  engine::Ref<engine::GameObject> object = copy->gameObject();
  engine::DOMove(copy->transform(), _startPosition, kReturnSeconds).OnComplete([object] {
    if (object) Destroy(object.get());
  });
}

void DragableBuild::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(_scroll);
  map.Remap(_current3DBuilding);
}

}  // namespace brelmoss
