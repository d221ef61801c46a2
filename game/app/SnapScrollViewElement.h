#pragma once

#include "engine/core/MonoBehaviour.h"

namespace brelmoss {

// Base of the items of a snapping carousel (skins, towers, powers).
class SnapScrollViewElement : public engine::MonoBehaviour {
 public:
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  // The item's local x, rounded to the nearest int (halves to even).
  int XPosition() const;

 private:
  int _index = 0;
};

}  // namespace brelmoss
