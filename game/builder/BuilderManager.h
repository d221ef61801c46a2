#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchCamera.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "game/app/SingletonMB.h"
#include "game/builder/Building.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/home/SkinParameters.h"
#include "game/match/BoardCell.h"

namespace brelmoss {

// The driver of the scene "Builder": it lays out the island (from the two island records, or the
// default island on a first visit), places the default buildings, keeps the building map (which
// building covers which board cell), places, moves and pays for buildings, and turns the pointer
// into touching, carrying and dropping buildings.
//
// Board cell (x, y) stands at local (x, 0, y) under the board container; a position maps to the
// cell at its x and z rounded.
class BuilderManager : public SingletonMB<BuilderManager> {
 public:
  // The building categories: the values of the sheet column "buiding_type".
  static constexpr const char* CATEGORY_TOWER = "Tower";
  static constexpr const char* CATEGORY_COIN = "Factory";
  static constexpr const char* CATEGORY_BONUS = "Bonus";
  static constexpr const char* CATEGORY_GROUND = "Ground";

  // The island is a square board of this side.
  static constexpr int GRID_SIZE = 500;

  struct EditorReferences {
    // One template per building id; the first one stands in for an id without its own.
    std::vector<engine::Ref<Building>> BuildingsPrefabs;
    // Carries the builder camera; edge scrolling and the focus move move it.
    engine::Ref<engine::Transform> CameraContainer;
    // Shown over a building that can be upgraded.
    engine::Ref<engine::GameObject> IngameUpgradeIndicator;
    // Switched off while a building is carried.
    engine::Ref<engine::TouchCamera> CameraDrag;
  };

  EditorReferences references;

  // True while a building is touched or a new one is dragged from the list: edge scrolling runs.
  bool DraggingSomething = false;

  // The player's ball skin of the current skin id (the list's first when none matches); none only
  // when the tuning asset lists no ball skin.
  static std::shared_ptr<BallSkinParameters> GetBallSkin();

  // The start sequence: skin, island, island XP, screen, board outline.
  void Init();
  // The island from the saved cells, or the default island when none is saved; then the saved
  // buildings and the default buildings.
  void LoadMap();
  // Places and saves the building `id` at `position` at level 1, unless one with that id stands.
  void CheckAndBuildDefaultBuildings(const std::string& id, const engine::Vector2Int& position);
  // Whether a building with exactly this id stands on the island or is saved (found ids are
  // remembered).
  bool AlreadyBuilt(const std::string& id);
  // The template whose id matches ignoring case and blanks, else the first template; nullptr, with an
  // error, when there is no template at all.
  Building* GetBuildingPrefab(const std::string& id) const;
  // The first standing building whose id matches ignoring case and blanks; nullptr when none does.
  Building* GetUniqueBuiltBuilding(const std::string& id) const;
  // One entry per covered cell, so a building appears once per cell of its footprint.
  std::vector<Building*> GetBuildings() const;
  void RefreshBuildingInMap();

  // The placement rule: a ground piece lies on water or grid markers inside the board and touches
  // the grid ring; a bridge goes on a grid marker next to land or a bridge of its direction; any
  // other building needs free ground under its whole footprint.
  bool CanBuildOn(BoardCell* cell, Building& building);
  // Builds `building` on the cell under `position`. `fromSave` (loading, default buildings) skips
  // the rule, the payment, the record and the events. Land pieces turn into board cells; other
  // buildings are registered, saved at level 1, unlock their power, are paid and announced. A build
  // the rule refuses, or one the player cannot pay, returns false with the highlights cleared.
  bool BuildOn(const engine::Vector3& position, Building& building, bool fromSave);
  // Makes the land cell of `type` at `cell`'s position and saves it; nothing for no cell.
  void OnCellTouched(BoardCell* cell, int type);
  // Enters every footprint cell not yet taken with `building`.
  void AddBuildingOnCell(Building& building, BoardCell& cell);
  // Frees every cell `building` covers in the building map.
  void RemoveBuilding(const Building& building);
  // Highlights the footprint under the building, green where it may be built and red where not.
  void HighlightTileAtPosition(Building& building);
  void UnhighlightCells();

  // Edge scrolling while something is held near a screen edge.
  void DragCameraFollow();
  // Moves the camera container over (x, z) in 0.5 s.
  void MoveCameraToCellCoord(float x, float z);
  // The ground point under the pointer, 3 units further in z so the building shows above the
  // finger, at `height`; (0, 0, 0) when the pointer is not over the ground.
  engine::Vector3 GetMousePositionOnGround(float height) const;
  // Whether the pointer is over any element of the UI.
  bool IsPointerOverUIObject() const;

  // Gems: the game's one payment, for the builder, the shop and the in-match refill, in any scene.
  static bool CanBuy(int cost);
  // Spends `cost` gems when the player has them: false, spending nothing, when not and for a
  // negative cost. The currency record is marked dirty, the builder's gem counter refreshed where
  // it runs, and "Spend" sent with "quantity" and "remaining".
  static bool Pay(int cost);
  // Gems for the upgrade from `level`: 0 when the row has no upgrades or the level is not 1 to 5.
  static int ExtractUpgradePrice(const RCM_BuildingsData& row, int level);
  // The player has the building's power with enough fragments for the next level, and the
  // building is below level 3.
  static bool IsUpgradable(Building& building);

  // Developer grants, on key C in debug builds: 1000 gems, 10 fragments of every power below level
  // 3, and land pieces under the ids the land templates and the rewards use.
  void UnlockAll();
  void DebugEarnFragment(int qty, const std::string& id);

  const BallSkinParameters* Skin() const { return _skin.get(); }
  // The island and the default buildings stand.
  bool Loaded() const { return _loaded; }
  Building* SelectedBuilding() const { return _selectedBuilding.get(); }

 protected:
  void Start() override;
  void Update() override;
  // Leaving the builder sends "LeaveBuilder".
  void OnDestroySpecific() override;

 private:
  using CellKey = std::pair<int, int>;

  // The default island: three ground rectangles joined by bridges, its land cells saved.
  void GenerateDefaultIsland();
  // The saved buildings where they were saved; one whose cell is missing is skipped.
  void PlaceSavedBuildings();
  // A copy of the template of `id` under the board container.
  Building* CopyUnderBoard(const std::string& id) const;
  // The touch on the island, once a frame.
  void UpdateTouch();
  // Puts the touched building back on the cell it was picked up from.
  void ReturnSelected(bool animate);

  std::map<CellKey, engine::Ref<Building>> _buildings;
  std::vector<std::string> _alreadyBuiltCache;
  std::vector<engine::Ref<BoardCell>> _currentHighlightedCells;
  std::shared_ptr<BallSkinParameters> _skin;

  engine::Ref<Building> _selectedBuilding;
  engine::Vector3 _mousePosition;
  float _mouseClickTime = 0.0f;
  bool _draggedBuilding = false;
  engine::Ref<BoardCell> _cellClicked;
  engine::Vector3 _origPosition;
  engine::Vector3 _dragOffset;
  float _timeStart = 0.0f;
  bool _loaded = false;
};

}  // namespace brelmoss
