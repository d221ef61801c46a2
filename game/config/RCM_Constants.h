#pragma once

#include <string>

#include "game/config/IConfigModel.h"

namespace brelmoss {

// A row of the sheet "Constants": a free named number.
class RCM_Constants final : public IConfigModel {
 public:
  static constexpr const char* SheetName = "Constants";

  const std::string& Id() const override { return _id; }
  float Value() const { return _value; }

  template <class V>
  void Visit(V& v) {
    v("id", _id);
    v("value", _value);
  }

 private:
  std::string _id;
  float _value = 0.0f;
};

}  // namespace brelmoss
