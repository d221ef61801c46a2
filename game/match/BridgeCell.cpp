/*
 * Turns a ball that enters a bridge's trigger onto the bridge's axis, leaving other colliders
 * alone.
 */
#include "game/match/BridgeCell.h"

#include "game/match/balls/Ball.h"

namespace brelmoss {

void BridgeCell::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Ball")) return;
  if (Ball* ball = other.GetComponentInParent<Ball>()) ball->ForceDirection(AlongBridge(ball->Direction()));
}

}  // namespace brelmoss
