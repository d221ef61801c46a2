#pragma once

namespace brelmoss {

// The models a ball skin puts into a ball, one unit across, white so the ball's colour tints them:
// a plain sphere, a die that tumbles (DiceBallBehaviour), a star of two crossed cubes and a bowling
// ball with its finger holes.
struct BallSkinPrefabs {
  static constexpr const char* Plain = "Ball Model Plain";
  static constexpr const char* Dice = "Ball Model Dice";
  static constexpr const char* Star = "Ball Model Star";
  static constexpr const char* Bowling = "Ball Model Bowling";

  static void Register();
};

}  // namespace brelmoss
