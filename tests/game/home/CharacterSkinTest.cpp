/*
 * Instantiates the character prefabs and checks how a figure is placed, walks, jumps and takes a
 * tint. Movement is spread over frames, so the tests order a move, step a few frames and look at
 * position, yaw and animator state on the way and after landing. The tint depends on the variant
 * set in the ABTestManager that the fixture creates.
 */
#include "game/home/CharacterSkin.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/config/ABTestManager.h"
#include "game/scenes/prefabs/CharacterPrefabs.h"
#include "game/scenes/prefabs/GamePrefabs.h"
#include "tests/support/EngineTest.h"

namespace brelmoss {
namespace {

using engine::Vector3;

class CharacterSkinTest : public testing_support::EngineTest {
 protected:
  // The prefabs have to be registered before Figure can find one by name.
  CharacterSkinTest() {
    RegisterPrefabs();
    abTests = engine::GameObject::Create("ABTestManager")->AddComponent<ABTestManager>();
  }

  CharacterSkin* Figure(const char* name = CharacterPrefabs::Default) {
    engine::GameObject* figure = engine::PrefabRef(name).Instantiate();
    return figure ? figure->GetComponent<CharacterSkin>() : nullptr;
  }
  static std::string State(const CharacterSkin& skin) {
    return skin.references.animator->GetCurrentAnimatorStateInfo().name;
  }
  static float Yaw(const CharacterSkin& skin) { return skin.references.container->localEulerAngles().y; }
  // Compares the angle between the two rotations, because one rotation can be written as different
  // Euler angles.
  static bool AtRest(const CharacterSkin& skin) {
    return engine::Quaternion::Angle(skin.references.container->localRotation(),
                                     engine::Quaternion::Euler(skin.CharacterRotation)) < 0.01f;
  }

  ABTestManager* abTests = nullptr;
};

TEST_F(CharacterSkinTest, EveryFigureIsACompleteCharacterWithIdleAndWalk) {
  for (const char* name :
       {CharacterPrefabs::Default, CharacterPrefabs::Knight, CharacterPrefabs::Robot, CharacterPrefabs::Wizard}) {
    SCOPED_TRACE(name);
    CharacterSkin* skin = Figure(name);
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->references.container);
    ASSERT_TRUE(skin->references.animator);
    EXPECT_FALSE(skin->references.renderers.empty());
    const auto& controller = *skin->references.animator->runtimeAnimatorController();
    EXPECT_NE(controller.FindState("Idle"), nullptr);
    EXPECT_NE(controller.FindState("Walk"), nullptr);
  }
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(CharacterSkinTest, PlacingSetsTheFigureAtRestAndJumpingFacesTheTargetThenRestsThere) {
  CharacterSkin* skin = Figure();
  skin->SetPosition({2.0f, 0.0f, 3.0f});
  EXPECT_EQ(skin->GetPosition(), Vector3(2.0f, 0.0f, 3.0f));
  EXPECT_TRUE(AtRest(*skin));
  EXPECT_EQ(State(*skin), "Idle");

  // Toward +x the figure turns a quarter to the right.
  skin->JumpTo({5.0f, 0.0f, 3.0f});
  EXPECT_NEAR(Yaw(*skin), 90.0f, 0.01f);
  EXPECT_EQ(State(*skin), "Walk");
  Step(5);
  // Five frames in, the figure is still high in the air; after six more it must have landed and be
  // back in its rest pose.
  EXPECT_GT(skin->GetPosition().y, 1.0f);
  Step(6);
  EXPECT_TRUE(Vector3::Distance(skin->GetPosition(), {5.0f, 0.0f, 3.0f}) < 1e-4f);
  EXPECT_TRUE(AtRest(*skin));
  EXPECT_EQ(State(*skin), "Idle");
}

TEST_F(CharacterSkinTest, JumpOrderedDuringAWalkStopsTheWalkAndStartsWhereTheFigureStands) {
  CharacterSkin* skin = Figure();
  skin->SetPosition({0.0f, 0.0f, 0.0f});
  skin->MoveTo({0.0f, 0.0f, 4.0f});
  EXPECT_NEAR(Yaw(*skin), 0.0f, 0.01f);
  Step(5);
  const Vector3 midWalk = skin->GetPosition();
  ASSERT_GT(midWalk.z, 0.5f);
  // The target keeps the z reached in mid-walk, so any leftover pull of the walk towards z = 4
  // would show as a change in z.
  skin->JumpTo({-3.0f, 0.0f, midWalk.z});
  // Facing -x reads as 270 and not -90.
  EXPECT_NEAR(Yaw(*skin), 270.0f, 0.01f);
  Step();
  // The walk no longer pulls forward: the jump runs along x only.
  EXPECT_NEAR(skin->GetPosition().z, midWalk.z, 1e-3f);
  EXPECT_LT(skin->GetPosition().x, 0.0f);
  Step(12);
  EXPECT_TRUE(Vector3::Distance(skin->GetPosition(), {-3.0f, 0.0f, midWalk.z}) < 1e-4f);
}

TEST_F(CharacterSkinTest, FigureDestroyedDuringAJumpEndsItQuietly) {
  CharacterSkin* skin = Figure();
  skin->SetPosition({0.0f, 0.0f, 0.0f});
  skin->JumpTo({2.0f, 0.0f, 0.0f});
  Step(3);
  // Three frames in, the jump is still running. The 12 frames that follow would outlast it, giving
  // a leftover step time to touch the destroyed figure and log something.
  engine::Object::Destroy(skin->gameObject());
  Step(12);
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);
}

TEST_F(CharacterSkinTest, TintTakesEffectInTheNewVariantOnly) {
  const engine::Color ownerShadow{0.2f, 0.1f, 0.5f, 1.0f};
  for (bool oldVersion : {true, false}) {
    SCOPED_TRACE(oldVersion ? "old variant" : "new variant");
    abTests->SetOldVersion(oldVersion);
    CharacterSkin* skin = Figure(CharacterPrefabs::Knight);
    skin->SetColor(ownerShadow);
    for (const auto& renderer : skin->references.renderers) {
      engine::MaterialPropertyBlock block;
      renderer->GetPropertyBlock(block);
      // Asks whether the colour was set at all, since the old variant must leave the property
      // block without one, not with a default.
      EXPECT_EQ(block.HasColor("_Color"), !oldVersion);
      if (!oldVersion) {
        EXPECT_EQ(block.GetColor("_Color"), ownerShadow);
      }
    }
  }
}

}  // namespace
}  // namespace brelmoss
