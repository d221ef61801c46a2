#pragma once

#include <string>

#include "game/config/IConfigModel.h"

namespace brelmoss {

// A row of the sheet "IslandXP": the id is an island level in decimal digits ("1", "2", ...).
class RCM_IslandXP final : public IConfigModel {
 public:
  static constexpr const char* SheetName = "IslandXP";

  const std::string& Id() const override { return _id; }
  // The XP that fills the level.
  int Xp() const { return _xp; }

  template <class V>
  void Visit(V& v) {
    v("id", _id);
    v("xp", _xp);
  }

 private:
  std::string _id;
  int _xp = 0;
};

}  // namespace brelmoss
