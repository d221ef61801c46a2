#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextureRef.h"
#include "engine/tween/Tween.h"
#include "game/builder/BuildingSize.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/data/BuildingSaveData.h"
#include "game/match/BoardCell.h"

namespace brelmoss {

// A building of the island: the template of one building id, or a copy of it standing on the island
// (or carried from the building list). It knows its footprint around its main cell, its sheet row,
// its level, and shows a bobbing marker while it can be upgraded.
class Building : public engine::MonoBehaviour {
 public:
  // Set on the template: the key of its sheet row, its saved entries and its inventory count.
  std::string Id;
  // The icon of buildings that are neither towers nor bonuses.
  engine::TextureRef UISprite;
  BuildingSize Size;
  // The point of the model that stands over the main cell; none means the building's own origin.
  engine::Ref<engine::Transform> Center;
  // The main cell, once placed.
  engine::Ref<BoardCell> Cell;

  // The sheet row, looked up again on each use while it is missing. A building without its row
  // gets an empty row (the lookup logs the miss), so it shows no price, power or description.
  const RCM_BuildingsData& Datas();
  int Level() const { return _level; }
  // Gems for the next upgrade.
  int UpgradePrice() const { return _upgradePrice; }
  // Placed buildings start at level 1; the template and a copy not yet placed are at 0.
  void SetLevel(int level) { _level = level; }

  // The list and popup icon: a tower's tower power icon, a bonus's ball power icon, else (or while
  // the power has no picture) UISprite.
  engine::TextureRef GetSprite();
  // A tower's row description; a bonus's with each "{X}" replaced by its ball power's value at the
  // building's level; empty for any other category. A level of 0 or less becomes 1 first.
  std::string GetDescription();

  // Stands the building over `cell` and takes it as main cell.
  void BuildOnCell(BoardCell& cell);
  // Where the building stands for its centre to be over `cell`: (x - centre x, 0, z - centre z).
  engine::Vector3 GetPositionForCell(const BoardCell& cell) const;
  // The positions the footprint covers around `mainCell` (or around the centre's world position,
  // the building's without a centre), main cell first; (Left + Right + 1) × (Top + Down + 1) of them.
  std::vector<engine::Vector3> GetOccupiedPositions(const BoardCell* mainCell) const;
  // The board cell under each of those positions, nullptr where there is none; with
  // `forceCreation` a missing cell inside the board is made as ground first.
  std::vector<BoardCell*> GetOccupiedCells(const BoardCell* mainCell, bool forceCreation = false) const;

  // Takes the saved level, then refreshes.
  void Populate(const BuildingSaveData::BuildingData& data);
  // The next upgrade price and the upgrade marker.
  void Refresh();
  void SetUpgradePrice();
  // Shows the marker (made once, bobbing for ever) or hides and destroys it.
  void ToggleUpgradeIndicator(bool show);
  void UpgradeIndicatorAnimation();
  // Fragments of the building's power the next upgrade needs.
  int GetNextUpgradeFragments();
  // When upgradable and paid (the upgrade price): the power's fragments of this level are spent,
  // the level rises by one here and in the building record, "Upgrade" is sent with "BuildingId",
  // "Level" and "Price", the building refreshes and its power takes the new level. False, with
  // nothing changed, otherwise.
  bool Upgrade();

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  // A tower building puts its tower model in builder mode, in the player's colour for the classic
  // tower.
  void Start() override;

 private:
  std::shared_ptr<const RCM_BuildingsData> _datas;
  int _level = 0;
  int _upgradePrice = 0;
  engine::Ref<engine::GameObject> _upgradeIndicator;
  engine::Tween _upgradeIndicatorAnimationTween;
};

}  // namespace brelmoss
