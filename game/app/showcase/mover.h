#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/routines/Routine.h"

namespace brelmoss {

// A keyboard slider of the hats showcase: pressing "a" moves the object one unit a frame towards
// -x for 20 frames, pressing "d" the same towards +x.
class mover : public engine::MonoBehaviour {
 protected:
  void Update() override;

 private:
  engine::Routine izquierda();
  engine::Routine derecha();
  engine::Routine Slide(float step);
};

}  // namespace brelmoss
