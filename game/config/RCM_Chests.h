#pragma once

#include <string>

#include "game/config/IConfigModel.h"

namespace brelmoss {

// A row of the sheet "Chests": one chest kind, "Wood", "Silver" or "Gold".
class RCM_Chests final : public IConfigModel {
 public:
  static constexpr const char* SheetName = "Chests";

  const std::string& Id() const override { return _id; }
  const std::string& Title() const { return _title; }
  // Relative weight of the kind in the chest-kind draw.
  int Chance() const { return _chance; }
  int OpenTime() const { return _openTime; }
  // Number of reward items in a chest of the kind.
  int FragmentCount() const { return _fragmentCount; }

  template <class V>
  void Visit(V& v) {
    v("id", _id);
    v("title", _title);
    v("chance", _chance);
    v("openTime", _openTime);
    v("fragmentCount", _fragmentCount);
  }

 private:
  std::string _id;
  std::string _title;
  int _chance = 0;
  int _openTime = 0;
  int _fragmentCount = 0;
};

}  // namespace brelmoss
