/*
 * Makes builders for the four tower templates and registers them by name. One shared function
 * describes the whole tower, with the name, roof colour and roof tilt as its parameters; the wood
 * tower runs that builder first and then adds an animator to the result. While a tower is built,
 * its parts are stored in the references of its Tower component, which is the link between the
 * model and the match code. The order in which model parts are created matters, because the wood
 * tower picks one by its index.
 */
#include "game/scenes/prefabs/TowerPrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/match/towers/Tower.h"
#include "game/scenes/prefabs/BallPrefabs.h"

namespace brelmoss {

namespace {

// More markers than the largest heal can give.
constexpr int kExtraLifeMarkers = 6;
// Handed to the Tower component as well as used for the markers' first look, so both start from
// the same colours.
const engine::Color kLifeFull(0.3f, 0.85f, 0.4f, 1.0f);
const engine::Color kLifeEmpty(0.25f, 0.25f, 0.28f, 0.8f);

// Makes an empty child at a position local to its parent; without the false, SetParent would keep
// the world pose instead.
engine::GameObject* Child(const char* name, engine::Transform* parent, const engine::Vector3& position) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent, false);
  child->transform()->SetLocalPosition(position);
  return child;
}

// Forwards to the shared primitive helper and returns the part's renderer, which the callers need
// for colouring.
engine::MeshRenderer* Part(engine::PrimitiveType shape, const char* name, engine::Transform* parent,
                           const engine::Vector3& position, const engine::Vector3& scale) {
  return prefabs::Part(shape, name, parent, position, scale)->GetComponent<engine::MeshRenderer>();
}

// Returns a builder and builds nothing itself. The colour and tilt are captured by value, but the
// name is captured as a pointer, so it must outlive the builder; the string constants of
// TowerPrefabs do.
engine::Prefab TowerPrefab(const char* name, const engine::Color& roof, float roofTurn) {
  return [name, roof, roofTurn] {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetTag("Tower");
    auto* collider = root->AddComponent<engine::BoxCollider>();
    // Three units tall and centred at 1.5, the box runs from 0 to 3, so the root is the tower's
    // foot.
    collider->SetSize(engine::Vector3(1.4f, 3.0f, 1.4f));
    collider->SetCenter(engine::Vector3(0.0f, 1.5f, 0.0f));
    auto* tower = root->AddComponent<Tower>();

    engine::GameObject* model = Child("Model", root->transform(), engine::Vector3::zero);
    // Cylinders are two units tall at scale 1: each part's y scale is half its height.
    tower->references.renderers.emplace_back(Part(engine::PrimitiveType::Cylinder, "Base", model->transform(),
                                                  {0.0f, 0.3f, 0.0f}, {1.5f, 0.3f, 1.5f}));
    // Heights stack without gaps: the base covers 0 to 0.6, the keep 1.5 plus or minus 0.9, so 0.6
    // to 2.4, and the parapet 2.4 to 2.7. Changing one part's height means moving those above it.
    tower->references.renderers.emplace_back(Part(engine::PrimitiveType::Cylinder, "Keep", model->transform(),
                                                  {0.0f, 1.5f, 0.0f}, {1.0f, 0.9f, 1.0f}));
    tower->references.renderers.emplace_back(Part(engine::PrimitiveType::Cylinder, "Parapet", model->transform(),
                                                  {0.0f, 2.55f, 0.0f}, {1.3f, 0.15f, 1.3f}));
    // A cube's y scale is its full height, unlike a cylinder's, so the untilted roof runs from 2.7
    // to 3.3. It is left out of references.renderers, which keeps its own colour apart from the
    // parts listed there.
    engine::MeshRenderer* roofPart =
        Part(engine::PrimitiveType::Cube, "Roof", model->transform(), {0.0f, 3.0f, 0.0f}, {0.7f, 0.6f, 0.7f});
    roofPart->transform()->SetLocalRotation(engine::Quaternion::Euler(roofTurn, 45.0f, 0.0f));
    roofPart->material()->SetColor(roof);
    tower->references.container = model->transform();
    tower->references.TowerContainer = model->transform();

    // A second, slightly larger box, from 0 to 3.4, on a child that does not get the "Tower" tag.
    // It is reached through BuilderCollider.
    engine::GameObject* builderPick = Child("Builder Collider", root->transform(), engine::Vector3::zero);
    auto* pick = builderPick->AddComponent<engine::BoxCollider>();
    pick->SetSize(engine::Vector3(1.6f, 3.4f, 1.6f));
    pick->SetCenter(engine::Vector3(0.0f, 1.7f, 0.0f));
    tower->references.BuilderCollider = pick;

    engine::GameObject* lives = Child("Lives", root->transform(), {0.0f, 4.0f, 0.0f});
    tower->references.lifeContainer = lives->transform();
    tower->references.colorLifeFull = kLifeFull;
    tower->references.colorLifeEmpty = kLifeEmpty;
    for (int i = 0; i < 3; ++i) {
      // Subtracting 1 centres the row: indices 0, 1 and 2 land at -0.5, 0 and 0.5.
      engine::GameObject* marker = Child("Life", lives->transform(), {(i - 1) * 0.5f, 0.0f, 0.0f});
      marker->transform()->SetLocalScale(engine::Vector3::one * 0.4f);
      auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
      sprite->SetColor(kLifeFull);
      tower->references.lifeObjects.emplace_back(sprite);
    }
    for (int i = 0; i < kExtraLifeMarkers; ++i) {
      // The extra markers begin switched off and at one spot, 4.5 above the root (4.0 for the row
      // plus 0.5), so whoever shows them also has to spread them out.
      engine::MeshRenderer* marker =
          Part(engine::PrimitiveType::Sphere, "Extra Life", lives->transform(), {0.0f, 0.5f, 0.0f}, engine::Vector3::one * 0.3f);
      marker->material()->SetColor(engine::Color(1.0f, 0.84f, 0.25f, 1.0f));
      marker->gameObject()->SetActive(false);
      tower->references.extralifeObjects.emplace_back(marker->gameObject());
    }

    engine::GameObject* name = Child("Nickname", root->transform(), {0.0f, 5.0f, 0.0f});
    auto* text = name->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(0.15f);
    tower->references.nicknameText = text;

    // In front of the tower and to its side, toward the match camera, so the figure is not hidden
    // behind the keep.
    tower->references.characterPositionTransform = Child("Character Position", root->transform(), {1.1f, 0.0f, -1.1f})->transform();
    // Between the untilted roof's top at 3.3 and the life markers at 4.0.
    tower->references.CoinSpawnPosition = Child("Coin Spawn", root->transform(), {0.0f, 3.5f, 0.0f})->transform();
    return root;
  };
}

engine::Prefab WoodTowerPrefab() {
  return [] {
    // The trailing parentheses run the shared builder at once, so the rest works on a finished
    // tower.
    engine::GameObject* root = TowerPrefab(TowerPrefabs::TowerWood, engine::Color(0.58f, 0.4f, 0.22f, 1.0f), 0.0f)();
    // The controller is made on the first build and shared by later wood towers. Shoot has a
    // transition to Idle at its end, so a shot returns to rest without another call.
    static const auto slingshot = std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
        {{"Idle", 1.0f, true, {}}, {"Shoot", 0.3f, false, {engine::AnimatorTransition::AtEnd("Idle")}}}, {}, "Idle"});
    engine::Transform* model = root->GetComponent<Tower>()->references.TowerContainer.get();
    // Child 0 is the "Base" cylinder, since it is the first part created under the model. Creating
    // another part before it would put the animator on that part instead.
    model->GetChild(0)->gameObject()->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(slingshot);
    return root;
  };
}

}  // namespace

// Four names, four builders. TowerSpeed is the one with a tilted roof, by 30 degrees, so it
// differs in outline as well as colour; the wood builder fixes its own name and colour.
void TowerPrefabs::Register() {
  engine::Prefabs::Register(TowerClassic, TowerPrefab(TowerClassic, engine::Color(0.96f, 0.95f, 0.92f, 1.0f), 0.0f));
  engine::Prefabs::Register(TowerSpeed, TowerPrefab(TowerSpeed, engine::Color(0.31f, 0.56f, 0.97f, 1.0f), 30.0f));
  engine::Prefabs::Register(TowerOld, TowerPrefab(TowerOld, engine::Color(0.55f, 0.35f, 0.25f, 1.0f), 0.0f));
  engine::Prefabs::Register(TowerWood, WoodTowerPrefab());
}

}  // namespace brelmoss
