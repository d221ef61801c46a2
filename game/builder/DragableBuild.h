#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/builder/Building.h"
#include "game/config/RCM_BuildingsData.h"

namespace brelmoss {

// An entry of the building list that can be dragged onto the island. Below 39 % of the screen's
// height the drag scrolls the list; above it a copy of the entry's building follows the pointer
// over the island, and letting go builds it there or, when refused, sends it back and removes it.
class DragableBuild : public engine::MonoBehaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  // The share of the screen's height, from the bottom, that belongs to the list.
  static constexpr float ListShare = 0.39f;

  const RCM_BuildingsData* Datas() const { return _datas.get(); }
  void SetDatas(std::shared_ptr<const RCM_BuildingsData> datas) { _datas = std::move(datas); }
  // An entry the player cannot buy scrolls the list but builds nothing.
  bool Buyable() const { return _buyable; }
  void SetBuyable(bool buyable) { _buyable = buyable; }
  // The copy following the pointer, while there is one.
  Building* Current3DBuilding() const { return _current3DBuilding.get(); }

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  // The copy follows the pointer over the ground, its footprint highlighted; a land piece snaps to
  // whole cells.
  void MoveBuildingToMousePosition();

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  bool IsGroundCategory() const;

  engine::Ref<engine::ScrollRect> _scroll;
  engine::Ref<Building> _current3DBuilding;
  std::shared_ptr<const RCM_BuildingsData> _datas;
  bool _buyable = true;
  engine::Vector3 _startPosition;
};

}  // namespace brelmoss
