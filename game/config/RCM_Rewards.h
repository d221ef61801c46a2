#pragma once

#include <string>

#include "game/config/IConfigModel.h"

namespace brelmoss {

// A row of the sheet "Rewards": one reward item, "ground" (a land piece) or the id of a buildings
// row (a fragment of the power that building unlocks). Column wN_K is the item's weight in chests
// of kind K (1 wood, 2 silver, 3 gold) of world N; readers walk them in declaration order.
class RCM_Rewards final : public IConfigModel {
 public:
  static constexpr const char* SheetName = "Rewards";

  const std::string& Id() const override { return _id; }
  int W1_1() const { return _w1_1; }
  int W1_2() const { return _w1_2; }
  int W1_3() const { return _w1_3; }
  int W2_1() const { return _w2_1; }
  int W2_2() const { return _w2_2; }
  int W2_3() const { return _w2_3; }
  int W3_1() const { return _w3_1; }
  int W3_2() const { return _w3_2; }
  int W3_3() const { return _w3_3; }
  int W4_1() const { return _w4_1; }
  int W4_2() const { return _w4_2; }
  int W4_3() const { return _w4_3; }
  int W5_1() const { return _w5_1; }
  int W5_2() const { return _w5_2; }
  int W5_3() const { return _w5_3; }

  template <class V>
  void Visit(V& v) {
    v("id", _id);
    v("w1_1", _w1_1);
    v("w1_2", _w1_2);
    v("w1_3", _w1_3);
    v("w2_1", _w2_1);
    v("w2_2", _w2_2);
    v("w2_3", _w2_3);
    v("w3_1", _w3_1);
    v("w3_2", _w3_2);
    v("w3_3", _w3_3);
    v("w4_1", _w4_1);
    v("w4_2", _w4_2);
    v("w4_3", _w4_3);
    v("w5_1", _w5_1);
    v("w5_2", _w5_2);
    v("w5_3", _w5_3);
  }

 private:
  std::string _id;
  int _w1_1 = 0;
  int _w1_2 = 0;
  int _w1_3 = 0;
  int _w2_1 = 0;
  int _w2_2 = 0;
  int _w2_3 = 0;
  int _w3_1 = 0;
  int _w3_2 = 0;
  int _w3_3 = 0;
  int _w4_1 = 0;
  int _w4_2 = 0;
  int _w4_3 = 0;
  int _w5_1 = 0;
  int _w5_2 = 0;
  int _w5_3 = 0;
};

}  // namespace brelmoss
