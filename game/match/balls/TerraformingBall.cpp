/*
 * Carries the ball forward until the probe ahead finds no cell, then builds the disc around the
 * spot where it stands. SetLevel fixes the radius, which serves both the model's scale and the
 * disc.
 */
#include "game/match/balls/TerraformingBall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "game/home/AchievementCounters.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"

namespace brelmoss {

namespace {

constexpr float kLandBump = 2.0f;
constexpr float kWaveSecondsPerUnit = 0.1f;

}  // namespace

void TerraformingBall::SetLevel(int level) {
  _radius = PerLevel(Settings().Scale, Settings().ScalePerLevel, level);
  if (container) container->SetLocalScale(engine::Vector3::one * _radius);
  // With 5 blocks, level 2 shows 2 and level 7 still shows 4. The cast to int matters for an empty
  // list: the limit becomes −1 and the loop does not run.
  const int shown = std::min(level, static_cast<int>(LevelBlocks.size()) - 1);
  for (int i = 0; i < shown; ++i) {
    if (LevelBlocks[i]) LevelBlocks[i]->SetActive(true);
  }
}

void TerraformingBall::OnBallBehaviour() {
  const float step = GetCurrentSpeed() * engine::Time::deltaTime();
  BoardCell* cell = ProbeCell(step);
  if (!cell) {
    CreateLands();
    return;
  }
  OnEnterCell(*cell);
  transform()->SetPosition(transform()->position() + _direction * step);
}

void TerraformingBall::CreateLands() {
  // One ball builds one disc; a call after DestroySelf has begun does nothing.
  if (IsDying()) return;
  BoardManager* board = BoardManager::Instance();
  const engine::Vector3 centre = transform()->position();
  const int half = engine::Mathf::RoundToInt(_radius);
  for (int dx = -half; board && dx <= half; ++dx) {
    for (int dz = -half; dz <= half; ++dz) {
      const float squared = static_cast<float>(dx * dx + dz * dz);
      // Cuts the corners off the square: at radius 2 the offset (1, 1) gives 2 ≤ 4 and stays, (2,
      // 1) gives 5 and is left out.
      if (squared > _radius * _radius) continue;
      const engine::Vector3 p = centre + engine::Vector3(dx, 0.0f, dz);
      // The delay grows with distance, so the change spreads outwards: a cell 2 units away gets
      // 0.2 seconds.
      const float delay = std::sqrt(squared) * kWaveSecondsPerUnit;
      if (BoardCell* cell = board->GetCell(p, false)) {
        InvadeCell(*cell, false, kLandBump, delay);
        continue;
      }
      BoardCell* created =
          board->CreateNewCell(engine::Vector2Int(engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.z)));
      // A new cell that already belongs to the owner is neither invaded nor counted.
      if (!created || created->OwnerId == _ownerId) continue;
      InvadeCell(*created, true, kLandBump, delay);
      if (_ownerId == 0) AchievementCounters::IncrementPersistentData(AchievementKeys::CreatedBlocks, 1);
    }
  }
  DestroySelf();
  Vibrate(VibrationUtils::VibrationType::Triple);
}

void TerraformingBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(container);
  map.Remap(LevelBlocks);
}

}  // namespace brelmoss
