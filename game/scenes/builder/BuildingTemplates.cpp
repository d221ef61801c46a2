/*
 * Turns a fixed table of building ids into Building objects that the builder scene can copy. Build
 * walks the table once; each row becomes a root with the Building component, a model put together
 * from primitives or a tower prefab, and a box for the pointer. NameLayers has to run before
 * Build, because the roots look up their layer by name. The marker for upgradable buildings is
 * made separately and shares only the helper for coloured parts.
 */
#include "game/scenes/builder/BuildingTemplates.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureRef.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/builder/Building.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// The look of one building: what stands on its cells.
enum class Look { Tower, Bomb, Fire, Orb, Mill, Mine, Ground, BridgeH, BridgeV };

// One row of the table. Only a tower reads the power and only an orb reads the tint; the other
// looks leave them empty and at zero.
struct Template {
  // Also part of the object's name and of the icon's path, so renaming an id means renaming its
  // icon too.
  const char* id;
  Look look;
  // The tower power whose tower model a tower building shows.
  const char* power;
  BuildingSize size;
  // The orb's colour of a bonus building.
  std::uint32_t tint = 0;
};

// Every building id of the sheet "BuildingsData" has its template here. The first one stands in
// for an id without a template.
const Template kTemplates[] = {
    {"TowerClassic", Look::Tower, "T_CLASSIC", {}},   {"TowerSpeed", Look::Tower, "T_SPEED", {}},
    {"TowerLaser", Look::Tower, "T_LASER", {}},       {"TowerRocket", Look::Tower, "T_ROCKET", {}},
    {"TowerIce", Look::Tower, "T_ICE", {}},           {"TowerCastle", Look::Tower, "T_CASTLE", {}},
    {"TowerHeal", Look::Tower, "T_HEAL", {}},         {"TowerGold", Look::Tower, "T_GOLD", {}},
    {"TowerMilitary", Look::Tower, "T_MILITARY", {}}, {"TowerWood", Look::Tower, "T_WOOD", {}},
    {"TowerAlien", Look::Tower, "T_ALIEN", {}},       {"TowerMystery", Look::Tower, "T_MYSTERY", {}},
    {"BonusBomb", Look::Bomb, "", {}},                {"BonusFire", Look::Fire, "", {}},
    {"BonusSpeed", Look::Orb, "", {}, 0x4FC3F7},      {"BonusGold", Look::Orb, "", {}, 0xF7C948},
    {"BonusHeal", Look::Orb, "", {}, 0x3BB273},       {"BonusArmored", Look::Orb, "", {}, 0x8D99AE},
    {"BonusSize", Look::Orb, "", {}, 0xE5484D},       {"BonusProtection", Look::Orb, "", {}, 0x4F8EF7},
    {"BonusPoison", Look::Orb, "", {}, 0x8BC34A},     {"BonusConvert", Look::Orb, "", {}, 0xF48FB1},
    {"BonusStorm", Look::Orb, "", {}, 0x9575CD},      {"BonusInvader", Look::Orb, "", {}, 0x00897B},
    {"BonusIce", Look::Orb, "", {}, 0xB3E5FC},        {"BonusBounce", Look::Orb, "", {}, 0xFF8A65},
    {"BonusFragment", Look::Orb, "", {}, 0x6D4C41},   {"BonusBowling", Look::Orb, "", {}, 0x37474F},
    {"BonusBlackHole", Look::Orb, "", {}, 0x1A1A2E},  {"BonusTerraform", Look::Orb, "", {}, 0xA1887F},
    {"FactoryMill", Look::Mill, "", {0, 1, 1, 0}},    {"FactoryMine", Look::Mine, "", {0, 1, 1, 0}},
    {"ground", Look::Ground, "", {0, 1, 1, 0}},       {"H_Bridge", Look::BridgeH, "", {}},
    {"V_Bridge", Look::BridgeV, "", {}},
};

// Parents the new shape first, without keeping its world position, so the position and scale that
// follow are relative to the parent.
GameObject* Part(PrimitiveType shape, const char* name, engine::Transform* parent, const Vector3& position,
                 const Vector3& scale, const Color& color) {
  GameObject* part = engine::CreatePrimitive(shape);
  part->SetName(name);
  part->transform()->SetParent(parent, false);
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalScale(scale);
  part->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
  return part;
}

// The tower model of the power, with a pennant in the power's colour so towers tell apart.
void TowerModel(engine::Transform* root, const char* power) {
  // Two things can be missing, the power's parameters or the prefab's instance; either way a plain
  // keep stands in. The flag colour is chosen apart from that, so a keep still gets its tower's
  // colour when only the model is missing.
  auto parameters = App::Parameters().GetTowerParameters(power);
  GameObject* model = parameters ? parameters->TowerPrefab.Instantiate() : nullptr;
  if (model) {
    model->transform()->SetParent(root, false);
    model->transform()->SetLocalPosition(Vector3::zero);
  } else {
    Part(PrimitiveType::Cylinder, "Keep", root, {0, 1.2f, 0}, {1.0f, 1.2f, 1.0f}, WebColor(0xF4F1EA));
  }
  const Color flag = parameters ? parameters->TowerColor.mainColor : WebColor(0xE5484D);
  Part(PrimitiveType::Cube, "Pole", root, {0.55f, 3.4f, 0}, {0.06f, 1.2f, 0.06f}, WebColor(0x5C4A3A));
  Part(PrimitiveType::Cube, "Pennant", root, {0.8f, 3.8f, 0}, {0.45f, 0.3f, 0.05f}, flag);
}

// Parts are placed around the building's own cell at 0. The mill, the mine and the ground are
// centred at 0.5 on x and z because they cover two cells each way.
void Model(engine::Transform* root, const Template& t) {
  switch (t.look) {
    case Look::Tower:
      TowerModel(root, t.power);
      break;
    case Look::Bomb:
      Part(PrimitiveType::Cylinder, "Pedestal", root, {0, 0.2f, 0}, {0.9f, 0.2f, 0.9f}, WebColor(0x8D99AE));
      Part(PrimitiveType::Sphere, "Bomb", root, {0, 0.85f, 0}, {0.8f, 0.8f, 0.8f}, WebColor(0x2B2D42));
      Part(PrimitiveType::Cylinder, "Fuse", root, {0.15f, 1.35f, 0}, {0.1f, 0.15f, 0.1f}, WebColor(0xF6A623));
      break;
    case Look::Fire:
      Part(PrimitiveType::Cylinder, "Brazier", root, {0, 0.35f, 0}, {0.9f, 0.35f, 0.9f}, WebColor(0x6B4F3A));
      Part(PrimitiveType::Sphere, "Flame", root, {0, 0.95f, 0}, {0.7f, 0.9f, 0.7f}, WebColor(0xF25C2A));
      Part(PrimitiveType::Sphere, "Core", root, {0, 1.05f, 0}, {0.4f, 0.55f, 0.4f}, WebColor(0xFFD23F));
      break;
    case Look::Orb:
      Part(PrimitiveType::Cylinder, "Pedestal", root, {0, 0.25f, 0}, {0.9f, 0.25f, 0.9f}, WebColor(0xF4F1EA));
      Part(PrimitiveType::Sphere, "Orb", root, {0, 0.95f, 0}, {0.75f, 0.75f, 0.75f}, WebColor(t.tint));
      break;
    case Look::Mill:
      Part(PrimitiveType::Cylinder, "Mill", root, {0.5f, 1.0f, 0.5f}, {1.4f, 1.0f, 1.4f}, WebColor(0xF4F1EA));
      Part(PrimitiveType::Cube, "Roof", root, {0.5f, 2.2f, 0.5f}, {1.1f, 0.5f, 1.1f}, WebColor(0xE5484D));
      // The sails stand just in front of the mill: its wall comes forward to 0.5 - 0.7 = -0.2 and
      // they are at -0.25.
      Part(PrimitiveType::Cube, "Sail", root, {0.5f, 1.6f, -0.25f}, {2.2f, 0.25f, 0.05f}, WebColor(0xC9C2B2));
      Part(PrimitiveType::Cube, "Sail", root, {0.5f, 1.6f, -0.25f}, {0.25f, 2.2f, 0.05f}, WebColor(0xC9C2B2));
      break;
    case Look::Mine:
      Part(PrimitiveType::Cube, "Rock", root, {0.5f, 0.6f, 0.5f}, {1.7f, 1.2f, 1.7f}, WebColor(0x8D99AE));
      Part(PrimitiveType::Cube, "Entrance", root, {0.5f, 0.45f, -0.36f}, {0.7f, 0.8f, 0.05f}, WebColor(0x2B2D42));
      Part(PrimitiveType::Sphere, "Gold", root, {1.1f, 1.3f, 0.9f}, {0.5f, 0.5f, 0.5f}, WebColor(0xF7C948));
      break;
    case Look::Ground:
      // The slab's upper face is at y 0, where the buildings stand: -0.1 + 0.1. The cliff starts
      // at -0.2, right where the slab ends, and goes down to -1.
      Part(PrimitiveType::Cube, "Ground", root, {0.5f, -0.1f, 0.5f}, {2.0f, 0.2f, 2.0f}, WebColor(0xEDE8D8));
      Part(PrimitiveType::Cube, "Cliff", root, {0.5f, -0.6f, 0.5f}, {2.0f, 0.8f, 2.0f}, WebColor(0x9E8061));
      break;
    case Look::BridgeH:
      Part(PrimitiveType::Cube, "Planks", root, {0, -0.1f, 0}, {1.0f, 0.2f, 0.7f}, WebColor(0xB38554));
      break;
    case Look::BridgeV:
      Part(PrimitiveType::Cube, "Planks", root, {0, -0.1f, 0}, {0.7f, 0.2f, 1.0f}, WebColor(0xB38554));
      break;
  }
}

Building* BuildTemplate(const Template& t, engine::Transform* parent) {
  GameObject* root = GameObject::Create("Building " + std::string(t.id));
  root->transform()->SetParent(parent, false);
  root->SetLayer(engine::LayerMask::NameToLayer(BuildingTemplates::BuildingLayer));
  auto* building = root->AddComponent<Building>();
  building->Id = t.id;
  building->Size = t.size;
  building->UISprite = engine::TextureRef::Load(std::string(BuildingTemplates::IconFolder) + "/" + t.id);
  Model(root->transform(), t);
  // The box the pointer picks the building by covers its whole footprint.
  const float width = static_cast<float>(t.size.Left + t.size.Right + 1);
  const float depth = static_cast<float>(t.size.Top + t.size.Down + 1);
  auto* pick = root->AddComponent<engine::BoxCollider>();
  pick->SetSize({width, 2.0f, depth});
  // Sizes count the cells beyond the building's own, hence the 1 added above. With Right 1 and
  // Left 0 the width is 2 and the centre 0.5, so the box covers x from -0.5 to 1.5; without the
  // shift it would sit half a cell off.
  pick->SetCenter({(t.size.Right - t.size.Left) * 0.5f, 1.0f, (t.size.Top - t.size.Down) * 0.5f});
  return building;
}

}  // namespace

// A negative index means the name isn't known yet, so a second call changes nothing and a layer
// that already has the name keeps its index.
void BuildingTemplates::NameLayers() {
  if (engine::LayerMask::NameToLayer(GroundLayer) < 0) engine::LayerMask::SetLayerName(GroundLayerIndex, GroundLayer);
  if (engine::LayerMask::NameToLayer(BuildingLayer) < 0)
    engine::LayerMask::SetLayerName(BuildingLayerIndex, BuildingLayer);
}

std::vector<engine::Ref<Building>> BuildingTemplates::Build() {
  GameObject* container = GameObject::Create("Building Templates");
  std::vector<engine::Ref<Building>> templates;
  for (const Template& t : kTemplates) templates.emplace_back(BuildTemplate(t, container->transform()));
  // Templates are copied, never shown.
  container->SetActive(false);
  return templates;
}

GameObject* BuildingTemplates::UpgradeIndicator() {
  GameObject* root = GameObject::Create("Upgrade Indicator");
  // The shaft's lower end, 4.3 - 0.25 = 4.05, clears a tower's flagpole, which ends at 3.4 + 0.6 =
  // 4.0.
  Part(PrimitiveType::Cube, "Shaft", root->transform(), {0, 4.3f, 0}, {0.22f, 0.5f, 0.22f}, WebColor(0x3BB273));
  GameObject* head = Part(PrimitiveType::Cube, "Head", root->transform(), {0, 4.65f, 0}, {0.45f, 0.45f, 0.22f},
                          WebColor(0x3BB273));
  // A square turned by 45 degrees stands on its corner, which gives the arrow its point; the lower
  // corner disappears into the shaft.
  head->transform()->SetLocalEulerAngles({0, 0, 45.0f});
  root->SetActive(false);
  return root;
}

}  // namespace brelmoss
