/*
 * Builds the character figures from primitives and registers one builder for each. A builder calls
 * Begin, which sets up the root, the container, the CharacterSkin, the Animator and the body, then
 * adds the head and outfit through the returned Figure and hands back its root. Parts marked as
 * tinted are also listed in the skin's renderers, which is how the owner's colour can reach them.
 * The figures share one animator controller.
 */
#include "game/scenes/prefabs/CharacterPrefabs.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/CharacterSkin.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

constexpr Color kSkin{0.96f, 0.80f, 0.66f, 1.0f};
constexpr Color kEye{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Color kCloth{0.93f, 0.91f, 0.86f, 1.0f};
constexpr Color kSteel{0.72f, 0.75f, 0.80f, 1.0f};
constexpr Color kMetal{0.55f, 0.58f, 0.62f, 1.0f};
constexpr Color kLamp{0.95f, 0.25f, 0.20f, 1.0f};
constexpr Color kRobe{0.25f, 0.22f, 0.55f, 1.0f};
constexpr Color kBeard{0.92f, 0.92f, 0.95f, 1.0f};

constexpr Vector3 Uniform(float scale) { return {scale, scale, scale}; }

// Made on the first call and kept for the whole run. It is const because the figures share it: a
// change for one would show in the rest.
std::shared_ptr<const engine::AnimatorController> Controller() {
  static const auto controller = std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
      {{"Idle", 1.0f, true, {}}, {"Walk", 0.5f, true, {}}}, {}, "Idle"});
  return controller;
}

// The figure being built: its CharacterSkin and the container the parts hang from.
struct Figure {
  // These are plain pointers into the object being built; Figure owns nothing, so it can be copied
  // and dropped once the builder returns the root.
  GameObject* root;
  CharacterSkin* skin;
  engine::Transform* container;

  // A part of the model; a tinted part follows the owner's colour in the new variant.
  engine::MeshRenderer* Part(const char* name, PrimitiveType shape, const Vector3& position, const Vector3& scale,
                             const Color& color, bool tinted) {
    GameObject* part = engine::CreatePrimitive(shape);
    part->SetName(name);
    part->transform()->SetParent(container, false);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalScale(scale);
    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    renderer->material()->SetColor(color);
    // The part gets its authored colour either way; the flag only decides whether the skin knows
    // the renderer.
    if (tinted) skin->references.renderers.emplace_back(renderer);
    return renderer;
  }

  // Height and depth must follow the head's shape. On a round head of radius 0.17 centred at 0.62,
  // an eye at (0.07, 0.65, 0.15) is about 0.168 from the centre, so half of it shows.
  void Eyes(float height, float depth) {
    for (float side : {-0.07f, 0.07f}) Part("Eye", PrimitiveType::Sphere, {side, height, depth}, Uniform(0.06f), kEye, false);
  }
};

Figure Begin(const char* name, const Color& body) {
  GameObject* root = GameObject::Create(name);
  GameObject* container = GameObject::Create("Container");
  container->transform()->SetParent(root->transform(), false);
  auto* skin = root->AddComponent<CharacterSkin>();
  skin->references.container = container->transform();
  auto* animator = root->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(Controller());
  skin->references.animator = animator;
  Figure figure{root, skin, container->transform()};
  // A cylinder is 2 units tall: this body stands 0.44 high on the root.
  figure.Part("Body", PrimitiveType::Cylinder, {0.0f, 0.22f, 0.0f}, {0.36f, 0.22f, 0.36f}, body, true);
  return figure;
}

GameObject* BuildDefault() {
  Figure figure = Begin(CharacterPrefabs::Default, kCloth);
  figure.Part("Head", PrimitiveType::Sphere, {0.0f, 0.62f, 0.0f}, Uniform(0.34f), kSkin, false);
  figure.Eyes(0.65f, 0.15f);
  figure.Part("Cap", PrimitiveType::Cylinder, {0.0f, 0.78f, 0.0f}, {0.30f, 0.04f, 0.30f}, kCloth, true);
  return figure.root;
}

GameObject* BuildKnight() {
  Figure figure = Begin(CharacterPrefabs::Knight, kSteel);
  figure.Part("Head", PrimitiveType::Sphere, {0.0f, 0.62f, 0.0f}, Uniform(0.34f), kSkin, false);
  figure.Eyes(0.63f, 0.15f);
  // The lower edge is at 0.68, just above the eyes, which end at 0.66. The top at 0.84 is where
  // the plume begins.
  figure.Part("Helmet", PrimitiveType::Cube, {0.0f, 0.76f, 0.0f}, {0.38f, 0.16f, 0.38f}, kSteel, true);
  figure.Part("Plume", PrimitiveType::Cube, {0.0f, 0.90f, -0.04f}, {0.05f, 0.12f, 0.22f}, kLamp, true);
  figure.Part("Sword", PrimitiveType::Cube, {0.26f, 0.32f, 0.06f}, {0.05f, 0.44f, 0.03f}, kSteel, false);
  return figure.root;
}

GameObject* BuildRobot() {
  Figure figure = Begin(CharacterPrefabs::Robot, kMetal);
  figure.Part("Head", PrimitiveType::Cube, {0.0f, 0.62f, 0.0f}, Uniform(0.32f), kMetal, true);
  // The head is a cube with its front face at 0.16, so a depth of 0.165 puts the eye centres just
  // in front of it.
  figure.Eyes(0.64f, 0.165f);
  // A y scale of 0.06 gives a height of 0.12: the antenna runs from the head's top at 0.78 up to
  // 0.90, inside the lamp, which starts at 0.88.
  figure.Part("Antenna", PrimitiveType::Cylinder, {0.0f, 0.84f, 0.0f}, {0.03f, 0.06f, 0.03f}, kMetal, false);
  figure.Part("Lamp", PrimitiveType::Sphere, {0.0f, 0.92f, 0.0f}, Uniform(0.08f), kLamp, false);
  return figure.root;
}

// A hat of three narrowing discs stands for the cone the primitives lack.
GameObject* BuildWizard() {
  Figure figure = Begin(CharacterPrefabs::Wizard, kRobe);
  figure.Part("Head", PrimitiveType::Sphere, {0.0f, 0.62f, 0.0f}, Uniform(0.34f), kSkin, false);
  figure.Eyes(0.66f, 0.15f);
  figure.Part("Beard", PrimitiveType::Sphere, {0.0f, 0.52f, 0.12f}, {0.22f, 0.20f, 0.12f}, kBeard, false);
  // The discs overlap by 0.01 so that no gap shows: the brim spans 0.75 to 0.79, the hat 0.78 to
  // 0.94 and the tip 0.93 to 1.05. Moving one means checking its neighbours.
  figure.Part("Brim", PrimitiveType::Cylinder, {0.0f, 0.77f, 0.0f}, {0.46f, 0.02f, 0.46f}, kRobe, true);
  figure.Part("Hat", PrimitiveType::Cylinder, {0.0f, 0.86f, 0.0f}, {0.26f, 0.08f, 0.26f}, kRobe, true);
  figure.Part("Hat Tip", PrimitiveType::Cylinder, {0.0f, 0.99f, 0.0f}, {0.12f, 0.06f, 0.12f}, kRobe, true);
  return figure.root;
}

}  // namespace

void CharacterPrefabs::Register() {
  // The builders are passed as functions and not called here, so registering creates no figures by
  // itself.
  engine::Prefabs::Register(Default, BuildDefault);
  engine::Prefabs::Register(Knight, BuildKnight);
  engine::Prefabs::Register(Robot, BuildRobot);
  engine::Prefabs::Register(Wizard, BuildWizard);
}

}  // namespace brelmoss
