/*
 * Copies a coin whose picture is a child object and checks that the copy's renderer reference
 * leads to the copied child.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Coin.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class CoinTest : public testing_support::EngineTest {};

// Pooled coins are copies of one coin: each must tint its own picture, not the original's.
TEST_F(CoinTest, ACopiedCoinDrawsWithItsOwnPicture) {
  GameObject* coinObject = GameObject::Create("Coin");
  GameObject* picture = GameObject::Create("Picture");
  picture->transform()->SetParent(coinObject->transform(), false);
  auto* coin = coinObject->AddComponent<brelmoss::Coin>();
  coin->CoinRenderer = picture->AddComponent<engine::SpriteRenderer>();

  // The copy takes the child along, and a reference inside the copied tree must be redirected to
  // it; otherwise tinting one coin would recolour the other.
  brelmoss::Coin* copy = engine::Object::Instantiate(coin);
  ASSERT_TRUE(copy->CoinRenderer);
  EXPECT_NE(copy->CoinRenderer.get(), coin->CoinRenderer.get());
  EXPECT_EQ(copy->CoinRenderer->gameObject()->transform()->parent(), copy->transform());
}

}  // namespace
