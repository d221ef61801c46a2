/*
 * Checks the game's templates from two sides. Some tests instantiate them by name and look at the
 * components and references on the copy, while the last one walks the packaged JSON content and
 * asks the registry for each template name found there. Both depend on RegisterPrefabs having run,
 * which the fixture does first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/PrefabRef.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/BoardCell.h"
#include "game/match/BridgeCell.h"
#include "game/match/Coin.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "game/scenes/prefabs/EffectPrefabs.h"
#include "game/scenes/prefabs/GamePrefabs.h"
#include "game/scenes/prefabs/LoginPrefabs.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::BoardPrefabs;
using brelmoss::EffectPrefabs;
using engine::GameObject;
using engine::PrefabRef;

class GamePrefabsTest : public testing_support::EngineTest {
 protected:
  // Registration runs for each test, because GoogleTest builds a new fixture object every time,
  // and it has to precede the first Make.
  GamePrefabsTest() { brelmoss::RegisterPrefabs(); }

  static GameObject* Make(const char* name) { return PrefabRef(name).Instantiate(); }
};

// Each cell template carries everything the board and the bump touch, so no cell logs a missing
// reference mid-match.
TEST_F(GamePrefabsTest, EveryCellTemplateIsACompleteBoardCell) {
  for (const char* name : {BoardPrefabs::Cell, BoardPrefabs::BridgeH, BoardPrefabs::BridgeV}) {
    // Failures inside the loop carry the template's name, which the expectations alone would not
    // show.
    SCOPED_TRACE(name);
    GameObject* object = Make(name);
    ASSERT_NE(object, nullptr);
    auto* cell = object->GetComponent<brelmoss::BoardCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->references.cellRenderer);
    EXPECT_TRUE(cell->references.sideRendererObject);
    EXPECT_TRUE(cell->references.sideRenderer);
    EXPECT_TRUE(cell->references.waterRendererObject);
    EXPECT_TRUE(cell->references.effectContainer);
  }
  // The grid marker is held to less than the cells above: a BoardCell with an effect container is
  // enough.
  GameObject* marker = Make(BoardPrefabs::GridCell);
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(marker->GetComponent<brelmoss::BoardCell>(), nullptr);
  EXPECT_TRUE(marker->GetComponent<brelmoss::BoardCell>()->references.effectContainer);
  // Counted last, so it covers the creation of all four templates.
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(GamePrefabsTest, BridgesFollowTheirOwnAxis) {
  // Both templates carry the same component and are told apart by its direction: (1, 0) runs along
  // x, (0, 1) along y.
  EXPECT_EQ(Make(BoardPrefabs::BridgeH)->GetComponent<brelmoss::BridgeCell>()->direction, engine::Vector2(1, 0));
  EXPECT_EQ(Make(BoardPrefabs::BridgeV)->GetComponent<brelmoss::BridgeCell>()->direction, engine::Vector2(0, 1));
}

TEST_F(GamePrefabsTest, EffectsAndDecorationsHaveTheirComponents) {
  auto* coin = Make(EffectPrefabs::Coin)->GetComponent<brelmoss::Coin>();
  ASSERT_NE(coin, nullptr);
  // Fatal, because the next line reads the sprite through this renderer.
  ASSERT_TRUE(coin->CoinRenderer);
  EXPECT_NE(coin->CoinRenderer->sprite(), nullptr);
  for (const char* name : {EffectPrefabs::Explosion, EffectPrefabs::TowerExplosion}) {
    auto* particles = Make(name)->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr) << name;
    // A copy must go by itself once played, or every explosion would stay in the scene.
    EXPECT_EQ(particles->main().stopAction, engine::ParticleSystemStopAction::Destroy) << name;
    EXPECT_FALSE(particles->main().loop) << name;
  }
  EXPECT_NE(Make(brelmoss::LoginPrefabs::Ball)->GetComponent<engine::Rigidbody>(), nullptr);
}

// Every template field of the designer data ends in "Prefab" ("Prefab", "TowerPrefab",
// "AbilityPrefab", ...): each name written there must be one the game registers, or the object
// would silently be missing in play.
void CollectTemplateNames(const engine::json::Json& json, const std::string& where,
                          std::vector<std::pair<std::string, std::string>>& names) {
  // Objects and arrays are followed to any depth, and other values end the recursion. The label
  // keeps the starting text and adds just the last key: {"a": {"TowerPrefab": "X"}} in skin.json
  // gives the pair "skin.json TowerPrefab" and "X".
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      // A matching key that holds an object or array is not recorded itself, but the call below
      // still searches inside it.
      if (key.ends_with("Prefab") && value.is_string()) names.emplace_back(where + " " + key, value.get<std::string>());
      CollectTemplateNames(value, where, names);
    }
  } else if (json.is_array()) {
    for (const auto& item : json) CollectTemplateNames(item, where, names);
  }
}

TEST_F(GamePrefabsTest, EveryTemplateNamedInTheContentIsRegistered) {
  std::vector<std::pair<std::string, std::string>> names;
  const std::filesystem::path assets = engine::Files::Join(engine::Application::PackagedContentPath(), "assets");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".json") continue;
    const std::optional<std::string> text = engine::Files::ReadText(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    // With exceptions turned off, broken JSON comes back as a discarded value, so the assertion
    // after it can name the file.
    const engine::json::Json json = engine::json::Json::parse(*text, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << entry.path();
    CollectTemplateNames(json, std::filesystem::relative(entry.path(), assets).string(), names);
  }
  // Without this, an empty list would let the loop below pass without checking a single name.
  EXPECT_FALSE(names.empty()) << "the skins name their models";
  for (const auto& [where, name] : names) EXPECT_TRUE(engine::Prefabs::Contains(name)) << where << " names " << name;
}

}  // namespace
