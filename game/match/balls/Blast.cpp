/*
 * Applies area effects around a point on behalf of a source ball. The sphere half collects balls
 * and towers from the colliders in reach, then acts on the balls before the towers. The disc half
 * walks a square of grid offsets and converts the cells that fall within a circle. A full blast
 * runs the sphere first, then the disc.
 */
#include "game/match/balls/Blast.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/balls/Ball.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

namespace {

constexpr float kBlastBump = 2.0f;
constexpr float kWaveSecondsPerUnit = 0.1f;

template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
  if (std::none_of(list.begin(), list.end(), [item](const engine::Ref<T>& listed) { return listed.get() == item; }))
    list.emplace_back(item);
}

}  // namespace

void BlastSphere(Ball& source, const engine::Vector3& centre, float r, const BlastBallRule& rule) {
  // Gathered first: the rules destroy and convert balls, and a ball seen twice is met once.
  std::vector<engine::Ref<Ball>> victims;
  std::vector<engine::Ref<Tower>> towers;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, r)) {
    if (collider->CompareTag("Ball")) {
      Ball* ball = collider->GetComponentInParent<Ball>(false);
      // The source drops out here too, as it shares its own owner id.
      if (!ball || ball->OwnerId() == source.OwnerId() || ball->IsDying()) continue;
      AddOnce(victims, ball);
    } else if (collider->CompareTag("Tower")) {
      Tower* tower = collider->GetComponentInParent<Tower>(false);
      if (tower) AddOnce(towers, tower);
    }
  }
  // Lets the tower loop notice when a rule or an earlier hit has done away with the source, and
  // skip the remaining hits.
  const engine::Ref<Ball> blaster(&source);
  for (const engine::Ref<Ball>& victim : victims) {
    // Checked again because dealing with an earlier victim may have ended this one since it was
    // gathered.
    if (!victim || victim->IsDying()) continue;
    if (rule)
      rule(*victim);
    else
      victim->DestroyBallFromEffect(source.OwnerId(), true);
  }
  for (const engine::Ref<Tower>& tower : towers) {
    if (tower && blaster) tower->OnHitBy(*blaster);
  }
}

void BlastDisc(Ball& source, const engine::Vector3& centre, int half, float limit) {
  BoardManager* board = BoardManager::Instance();
  if (!board) return;
  for (int dx = -half; dx <= half; ++dx) {
    for (int dz = -half; dz <= half; ++dz) {
      const float squared = static_cast<float>(dx * dx + dz * dz);
      // With half and limit both 3, offset (3, 0) gives 9 and stays, while (3, 1) gives 10 and is
      // left out.
      if (squared > limit * limit) continue;
      BoardCell* cell = board->GetCell(centre + engine::Vector3(dx, 0.0f, dz), false);
      if (!cell || cell->OwnerId == source.OwnerId()) continue;
      source.InvadeCell(*cell, false, kBlastBump, std::sqrt(squared) * kWaveSecondsPerUnit);
    }
  }
}

void Blast(Ball& source, const engine::Vector3& centre, float r, float q, const BlastBallRule& rule) {
  BlastSphere(source, centre, r, rule);
  BlastDisc(source, centre, engine::Mathf::RoundToInt(q), q);
}

}  // namespace brelmoss
