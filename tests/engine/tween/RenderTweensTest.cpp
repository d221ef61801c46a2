/*
 * Checks tweens that write to cameras, mesh renderers and sprites. Each test starts tweens of one
 * second, steps the engine and compares the values halfway or later with a linear course; five
 * steps are half a second. The colour tweens work on a renderer's own material, so another
 * renderer that shares the same material keeps its look.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Tweens;

class RenderTweensTest : public testing_support::EngineTest {};

TEST_F(RenderTweensTest, CameraFieldOfViewAndARenderersOwnMaterialColour) {
  auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60.0f);
  auto shared = std::make_shared<engine::Material>("Ground");
  shared->SetColor(Color::white);
  auto* first = GameObject::Create("First")->AddComponent<engine::MeshRenderer>();
  auto* second = GameObject::Create("Second")->AddComponent<engine::MeshRenderer>();
  first->SetSharedMaterial(shared);
  second->SetSharedMaterial(shared);

  DOFieldOfView(camera, 65.0f, 1.0f).SetEase(Ease::Linear);
  DOColor(first, Color::red, 1.0f).SetEase(Ease::Linear);
  DOColor(first, Color::blue, 1.0f, "_BaseColor").SetEase(Ease::Linear);
  Step(5);
  // Halfway from 60 to 65.
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 62.5f);
  EXPECT_EQ(first->material()->color(), Color(1.0f, 0.5f, 0.5f, 1.0f));
  // The expected half value puts the start of this property at all zeros, alpha included: half of
  // blue (0, 0, 1, 1) is (0, 0, 0.5, 0.5).
  EXPECT_EQ(first->material()->GetColor("_BaseColor"), Color(0.0f, 0.0f, 0.5f, 0.5f));
  // The second renderer still shows the shared material, which the tween on the first must leave
  // white.
  EXPECT_EQ(second->sharedMaterial()->color(), Color::white);
  Step(5);
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 65.0f);
  EXPECT_EQ(first->material()->color(), Color::red);
}

TEST_F(RenderTweensTest, AFadeChangesOnlyTheAlphaAndDiesWithItsRenderer) {
  GameObject* object = GameObject::Create("Coin");
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite->SetColor(Color::white);
  bool completed = false;
  DOFade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Step(5);
  sprite->SetColor(Color(1.0f, 0.0f, 0.0f, sprite->color().a));  // recoloured halfway
  Step(1);
  // After six of ten frames the alpha is 1 - 0.6 = 0.4. The red set in between survives because
  // the fade writes no other channel.
  EXPECT_EQ(sprite->color(), Color(1.0f, 0.0f, 0.0f, 0.4f));
  engine::Object::DestroyImmediate(object);
  Step(5);
  // Five more frames pass the fade's planned end, so a tween that outlived its sprite would have
  // completed by now.
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
