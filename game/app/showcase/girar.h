#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/routines/Routine.h"

namespace brelmoss {

// A keyboard spinner of the hats showcase: while "q" is held the object rolls `velocidad` degrees
// a frame about its z axis, while "e" is held the other way; pressing "z" starts a full turn about
// y, one degree a frame for 361 frames.
class girar : public engine::MonoBehaviour {
 public:
  // Degrees per frame.
  float velocidad = 2.5f;

 protected:
  void Update() override;

 private:
  engine::Routine vuelta();
};

}  // namespace brelmoss
