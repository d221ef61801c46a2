/*
 * Represents one building on the island, tied to its sheet row by Id. Its footprint is worked out
 * from Size around a main cell, or around its own position while it has none, and the placement
 * code uses the result to test, highlight and register cells. The level decides the upgrade price
 * and whether the upgrade marker floats over the building, so Refresh has to follow a change of
 * level.
 */
#include "game/builder/Building.h"

#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/builder/BonusDescription.h"
#include "game/builder/BuilderManager.h"
#include "game/config/DataManager.h"
#include "game/match/BoardManager.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {
namespace {

// The marker starts at local height 0, climbs to 0.25 and then swings between 0.25 and -0.25. Legs
// last equally long, so the first one, half the distance, is half as fast on average.
constexpr float kIndicatorHeight = 0.25f;
constexpr float kIndicatorLegSeconds = 0.5f;

}  // namespace

const RCM_BuildingsData& Building::Datas() {
  static const RCM_BuildingsData kNoRow;
  // Stands in when the sheet has no such Id, so callers can read the row without a null test. A
  // found row is cached and stays even if Id changes later; a failed lookup is tried again on the
  // next call.
  if (!_datas) _datas = DataManager::GetElement<RCM_BuildingsData>(Id);
  return _datas ? *_datas : kNoRow;
}

engine::TextureRef Building::GetSprite() {
  const RCM_BuildingsData& row = Datas();
  // A power without a picture yet shows the building's own icon.
  if (row.Buiding_type() == BuilderManager::CATEGORY_TOWER) {
    auto power = App::Parameters().GetTowerParameters(row.Ability_unlocked());
    if (power && power->IconNew) return power->IconNew;
  } else if (row.Buiding_type() == BuilderManager::CATEGORY_BONUS) {
    auto power = App::Parameters().GetBallParameters(row.Ability_unlocked());
    if (power && power->IconNew) return power->IconNew;
  }
  return UISprite;
}

std::string Building::GetDescription() {
  // A building that is not built yet is described at level 1. The level is stored in the object
  // and not just used for the text.
  if (_level <= 0) _level = 1;
  const RCM_BuildingsData& row = Datas();
  if (row.Buiding_type() == BuilderManager::CATEGORY_TOWER) return row.Description();
  if (row.Buiding_type() != BuilderManager::CATEGORY_BONUS) return "";
  return BonusDescription(row, _level);
}

void Building::BuildOnCell(BoardCell& cell) {
  transform()->SetPosition(GetPositionForCell(cell));
  Cell = &cell;
}

engine::Vector3 Building::GetPositionForCell(const BoardCell& cell) const {
  // Shifts the building so that its Center, not its origin, lands on the cell: with Center at
  // (0.5, 0, 0.5) and the cell at (4, 0, 7), the building goes to (3.5, 0, 6.5). Height is always
  // 0.
  const engine::Vector3 centre = Center ? Center->localPosition() : engine::Vector3::zero;
  const engine::Vector3 at = cell.transform()->position();
  return {at.x - centre.x, 0.0f, at.z - centre.z};
}

std::vector<engine::Vector3> Building::GetOccupiedPositions(const BoardCell* mainCell) const {
  // A main cell wins over the building's own place. Without one, as for ground held over an empty
  // spot, Center is used, then the transform.
  const engine::Vector3 origin = mainCell ? mainCell->transform()->position()
                                 : Center ? Center->position()
                                          : transform()->position();
  std::vector<engine::Vector3> positions;
  // The four sides do not count the main cell, hence the + 1: Right 1 and Top 1 with the others 0
  // make 2 × 2 = 4 positions.
  positions.reserve(static_cast<std::size_t>((Size.Left + Size.Right + 1) * (Size.Top + Size.Down + 1)));
  auto column = [&](int dx) {
    for (int dz = 0; dz <= Size.Top; ++dz) positions.push_back(origin + engine::Vector3(dx, 0.0f, dz));
    for (int dz = -1; dz >= -Size.Down; --dz) positions.push_back(origin + engine::Vector3(dx, 0.0f, dz));
  };
  // Both loops work outwards from the middle, so the main position is the first entry.
  for (int dx = 0; dx <= Size.Right; ++dx) column(dx);
  for (int dx = -1; dx >= -Size.Left; --dx) column(dx);
  return positions;
}

// Gives one entry per position, in the same order, with null where the board has no cell; callers
// must test each entry.
std::vector<BoardCell*> Building::GetOccupiedCells(const BoardCell* mainCell, bool forceCreation) const {
  std::vector<BoardCell*> cells;
  BoardManager* board = BoardManager::Instance();
  for (const engine::Vector3& position : GetOccupiedPositions(mainCell))
    cells.push_back(board ? board->GetCell(position, forceCreation) : nullptr);
  return cells;
}

void Building::Populate(const BuildingSaveData::BuildingData& data) {
  _level = data.Level;
  Refresh();
}

void Building::Refresh() {
  SetUpgradePrice();
  ToggleUpgradeIndicator(BuilderManager::IsUpgradable(*this));
}

void Building::SetUpgradePrice() { _upgradePrice = BuilderManager::ExtractUpgradePrice(Datas(), _level); }

// Levels other than 1 fall to the second amount; IsUpgradable keeps levels above 2 from counting
// as upgradable.
int Building::GetNextUpgradeFragments() {
  const RCM_BuildingsData& row = Datas();
  return _level == 1 ? row.Upgrade_fragment_01() : row.Upgrade_fragment_02();
}

void Building::ToggleUpgradeIndicator(bool show) {
  if (!show) {
    // The tween moves the marker's transform, so it is stopped before the marker is destroyed.
    _upgradeIndicatorAnimationTween.Kill();
    if (_upgradeIndicator) Destroy(_upgradeIndicator.get());
    _upgradeIndicator = nullptr;
    return;
  }
  // Refresh can ask for the marker again and again; the existing one is kept, so they do not pile
  // up and the movement does not restart.
  if (_upgradeIndicator) return;
  BuilderManager* builder = BuilderManager::Instance();
  if (!builder || !builder->references.IngameUpgradeIndicator) return;
  engine::GameObject* marker = Instantiate(builder->references.IngameUpgradeIndicator.get(), transform());
  marker->SetActive(true);
  marker->transform()->SetLocalPosition(engine::Vector3::zero);
  _upgradeIndicator = marker;
  UpgradeIndicatorAnimation();
}

void Building::UpgradeIndicatorAnimation() {
  // This test ends the endless up and down once the marker is gone.
  if (!_upgradeIndicator) return;
  // Up, then down, then again: each leg replaces the stored tween, so hiding kills the running one.
  engine::Ref<Building> self = this;
  _upgradeIndicatorAnimationTween =
      engine::DOLocalMoveY(_upgradeIndicator->transform(), kIndicatorHeight, kIndicatorLegSeconds).OnComplete([self] {
        // Building and marker are both tested again, as either may have been removed during the
        // leg.
        if (!self || !self->_upgradeIndicator) return;
        self->_upgradeIndicatorAnimationTween =
            engine::DOLocalMoveY(self->_upgradeIndicator->transform(), -kIndicatorHeight, kIndicatorLegSeconds)
                .OnComplete([self] {
                  if (self) self->UpgradeIndicatorAnimation();
                });
      });
}

void Building::Start() {
  if (Datas().Buiding_type() != BuilderManager::CATEGORY_TOWER) return;
  Tower* tower = GetComponentInChildren<Tower>(true);
  if (!tower) return;
  BuilderManager* builder = BuilderManager::Instance();
  // Towers take the main colour of the player's ball skin, or white while there is no builder or
  // skin.
  const engine::Color color = builder && builder->Skin() ? builder->Skin()->Color.mainColor : engine::Color::white;
  tower->SetForBuilder(Id == "TowerClassic", color);
}

void Building::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(Center);
  map.Remap(Cell);
  map.Remap(_upgradeIndicator);
}

}  // namespace brelmoss
