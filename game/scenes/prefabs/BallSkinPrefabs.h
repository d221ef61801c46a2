#pragma once

namespace brelmoss {

// The models a ball skin puts into a ball, one unit across, white so the ball's colour tints them:
// a plain sphere, a die that tumbles (DiceBallBehaviour) and a star of two crossed cubes.
struct BallSkinPrefabs {
  static constexpr const char* Plain = "Ball Model Plain";
  static constexpr const char* Dice = "Ball Model Dice";
  static constexpr const char* Star = "Ball Model Star";

  static void Register();
};

}  // namespace brelmoss
