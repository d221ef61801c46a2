/*
 * Builds the board's cells, bridges and ice slab from primitives, registers them by name and
 * points a BoardManager at them. Cells and bridges share BuildCellBody, which fills the BoardCell
 * references as it creates the parts; the grid marker has a shorter build of its own. The looks
 * come from materials that are created once and then shared by all objects using them. Register
 * and Assign use the same name constants, so a template added to one normally needs its line in
 * the other.
 */
#include "game/scenes/prefabs/BoardPrefabs.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/BridgeCell.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// One flat-coloured material per look, shared by every cell so they draw as one batch; cells
// take their owner's colour through property blocks.
std::shared_ptr<engine::Material> SharedMaterial(const char* name, const Color& color) {
  auto material = std::make_shared<engine::Material>(name);
  material->SetColor(color);
  return material;
}

// The static local is made on the first call and lives until the program ends; later calls return
// the same material. Changing its colour would therefore change all ground cells at once. The
// accessors below work the same way.
const std::shared_ptr<engine::Material>& GroundMaterial() {
  static const auto material = SharedMaterial("Ground", Color(0.93f, 0.91f, 0.85f, 1.0f));
  return material;
}
const std::shared_ptr<engine::Material>& CliffMaterial() {
  static const auto material = SharedMaterial("Cliff", Color(0.62f, 0.5f, 0.38f, 1.0f));
  return material;
}
const std::shared_ptr<engine::Material>& WaterMaterial() {
  static const auto material = SharedMaterial("Water Edge", Color(0.62f, 0.85f, 0.96f, 1.0f));
  return material;
}
const std::shared_ptr<engine::Material>& PlankMaterial() {
  static const auto material = SharedMaterial("Plank", Color(0.7f, 0.52f, 0.33f, 1.0f));
  return material;
}
const std::shared_ptr<engine::Material>& MarkerMaterial() {
  static const auto material = SharedMaterial("Grid Marker", Color(1.0f, 1.0f, 1.0f, 0.35f));
  return material;
}
const std::shared_ptr<engine::Material>& IceMaterial() {
  static const auto material = SharedMaterial("Ice", Color(0.8f, 0.94f, 1.0f, 0.85f));
  return material;
}

GameObject* Part(PrimitiveType shape, const char* name, GameObject* parent, const Vector3& position,
                 const Vector3& scale, const std::shared_ptr<engine::Material>& material) {
  GameObject* part = engine::CreatePrimitive(shape);
  part->SetName(name);
  part->transform()->SetParent(parent->transform(), false);
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalScale(scale);
  // The material is set as shared, and the caller's pointer is passed on as it is. Giving each
  // part a material of its own would break the single batch.
  part->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  return part;
}

// A cell: the top slab, the cliff under its edge and the water edging around its foot (both shown
// on border cells only), and the effect container on the top face.
BoardCell* BuildCellBody(const std::string& name, const std::shared_ptr<engine::Material>& top) {
  GameObject* root = GameObject::Create(name);
  auto* cell = root->AddComponent<BoardCell>();
  // The slab is 0.2 thick and centred at -0.1, so its top face lies exactly at height 0. Changing
  // the thickness means moving the centre by half as much.
  cell->references.cellRenderer =
      Part(PrimitiveType::Cube, "Top", root, {0.0f, -0.1f, 0.0f}, {1.0f, 0.2f, 1.0f}, top)
          ->GetComponent<engine::MeshRenderer>();
  // Spans heights -1.0 to -0.2, meeting the underside of the top slab without a gap.
  GameObject* side = Part(PrimitiveType::Cube, "Side", root, {0.0f, -0.6f, 0.0f}, {1.0f, 0.8f, 1.0f}, CliffMaterial());
  cell->references.sideRendererObject = side;
  cell->references.sideRenderer = side->GetComponent<engine::MeshRenderer>();
  // At 1.3 wide the edging stands out 0.15 beyond the cell on each side, and it fills the lowest
  // 0.1 of the cliff, from -1.0 to -0.9.
  cell->references.waterRendererObject =
      Part(PrimitiveType::Cube, "Water", root, {0.0f, -0.95f, 0.0f}, {1.3f, 0.1f, 1.3f}, WaterMaterial());
  // The container keeps the root's origin, which is the height of the top face, so an effect
  // placed in it starts at the surface.
  GameObject* effect = GameObject::Create("Effect");
  effect->transform()->SetParent(root->transform(), false);
  cell->references.effectContainer = effect->transform();
  return cell;
}

GameObject* BuildCell() { return BuildCellBody(BoardPrefabs::Cell, GroundMaterial())->gameObject(); }

// The builder's free-spot marker: a thin see-through slab, without cliff or water.
GameObject* BuildGridCell() {
  // The slab's top is also at height 0, but at 0.9 wide it leaves a gap of 0.1 between
  // neighbouring markers. The side and water references are not filled for this kind, so code that
  // handles BoardCell in general can't count on them.
  GameObject* root = GameObject::Create(BoardPrefabs::GridCell);
  auto* cell = root->AddComponent<BoardCell>();
  cell->references.cellRenderer =
      Part(PrimitiveType::Cube, "Top", root, {0.0f, -0.02f, 0.0f}, {0.9f, 0.04f, 0.9f}, MarkerMaterial())
          ->GetComponent<engine::MeshRenderer>();
  GameObject* effect = GameObject::Create("Effect");
  effect->transform()->SetParent(root->transform(), false);
  cell->references.effectContainer = effect->transform();
  return root;
}

// A bridge: a plank cell whose trigger tells entering balls to follow its axis.
GameObject* BuildBridge(const char* name, const engine::Vector2& direction) {
  BoardCell* cell = BuildCellBody(name, PlankMaterial());
  GameObject* root = cell->gameObject();
  // The direction is set on the template itself, which is why each axis needs a template of its
  // own: (1, 0) for BridgeH and (0, 1) for BridgeV.
  root->AddComponent<BridgeCell>()->direction = direction;
  auto* trigger = root->AddComponent<engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  // Lifts the trigger's centre half a unit above the surface, to where balls pass; its size stays
  // at the collider's default.
  trigger->SetCenter({0.0f, 0.5f, 0.0f});
  return root;
}

GameObject* BuildIceEffect() {
  GameObject* root = GameObject::Create(BoardPrefabs::IceEffect);
  // Spans heights 0 to 0.1, so it lies on top of a cell when its root is at the cell's surface.
  Part(PrimitiveType::Cube, "Ice", root, {0.0f, 0.05f, 0.0f}, {0.9f, 0.1f, 0.9f}, IceMaterial());
  return root;
}

}  // namespace

void BoardPrefabs::Register() {
  engine::Prefabs::Register(Cell, BuildCell);
  engine::Prefabs::Register(GridCell, BuildGridCell);
  // BuildBridge takes arguments while a template is called with none, so a lambda binds them.
  engine::Prefabs::Register(BridgeH, [] { return BuildBridge(BridgeH, {1.0f, 0.0f}); });
  engine::Prefabs::Register(BridgeV, [] { return BuildBridge(BridgeV, {0.0f, 1.0f}); });
  engine::Prefabs::Register(IceEffect, BuildIceEffect);
}

void BoardPrefabs::Assign(BoardManager& board) {
  board.references.cellPrefab = engine::PrefabRef(Cell);
  board.references.gridCellPrefab = engine::PrefabRef(GridCell);
  board.references.horizontalBridgePrefab = engine::PrefabRef(BridgeH);
  board.references.verticalBridgePrefab = engine::PrefabRef(BridgeV);
  // The ice effect goes into effectPrefabs, not into references like the cells.
  board.effectPrefabs.IceEffect = engine::PrefabRef(IceEffect);
}

}  // namespace brelmoss
