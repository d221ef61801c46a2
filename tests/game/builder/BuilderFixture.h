#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/builder/BuilderManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/BoardManager.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace builder_test {

// The scene "Builder" (without the login check) over the packaged tuning asset and sheets, for a
// new account whose defaults are filled in. The pointer is driven through the input feed.
class BuilderFixture : public testing_support::PlayerDataFixture {
 protected:
  BuilderFixture();
  ~BuilderFixture() override;

  // The account, the sheets, then the scene stepped through its start.
  void StartBuilder(bool speedAsFirstTower = false);
  // Loads "Builder" again on the same account, as a later visit does.
  void ReopenBuilder();

  brelmoss::NakamaPlayerData& Hub() const { return *brelmoss::NakamaPlayerData::Instance(); }
  brelmoss::BuildingSaveData& Buildings() const { return Hub().BuildingSaveData.State; }
  std::vector<brelmoss::CellsSaveData::CellData>& Cells() const { return Hub().CellSaveData.State.Cells; }
  static brelmoss::BuilderManager& Builder() { return *brelmoss::BuilderManager::Instance(); }
  static brelmoss::BoardManager& Board() { return *brelmoss::BoardManager::Instance(); }
  static brelmoss::BoardCell* CellAt(int x, int y) { return Board().CellBoard()(x, y).get(); }
  // A new copy of the template of `id` under the board, not placed.
  static brelmoss::Building* Copy(const std::string& id);
  // The standing building whose main cell is (x, y), or nullptr.
  static brelmoss::Building* BuildingAt(int x, int y);
  // Where on the screen the ground point (x, 0, z) shows, in pixels from the bottom-left.
  static engine::Vector2 ScreenPointOf(float x, float z);

  // The pointer: pressed, moved and released, each followed by `frames` frames.
  static void Press(const engine::Vector2& at, int frames = 1);
  static void MoveTo(const engine::Vector2& at, int frames = 1);
  static void Release(int frames = 1);

  // The analytics events so far, as "name {properties}".
  std::vector<std::string> Events() const;
  std::vector<std::string> EventsNamed(const std::string& name) const;
};

}  // namespace builder_test
