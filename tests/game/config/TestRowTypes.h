#pragma once

// Row types that only the tests bind: one column of every kind, and reference columns.

#include <string>
#include <vector>

#include "game/config/IConfigModel.h"
#include "game/config/SheetRef.h"

namespace config_test {

class RCM_Kinds final : public brelmoss::IConfigModel {
 public:
  static constexpr const char* SheetName = "Kinds";
  const std::string& Id() const override { return id; }

  std::string id;
  bool flag = false;
  int count = 0;
  float ratio = 0;
  std::string label;
  std::vector<int> counts;
  std::vector<bool> flags;
  std::vector<std::string> labels;

  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("flag", flag);
    v("count", count);
    v("ratio", ratio);
    v("label", label);
    v("counts", counts);
    v("flags", flags);
    v("labels", labels);
  }
};

// Its name holds a second "_", so messages name the sheet "Link".
class RCM_Link_Rows final : public brelmoss::IConfigModel {
 public:
  static constexpr const char* SheetName = "Link_Rows";
  const std::string& Id() const override { return id; }

  std::string id;
  brelmoss::SheetRef<RCM_Kinds> kind;
  std::vector<brelmoss::SheetRef<RCM_Kinds>> kinds;
  brelmoss::SheetRef<RCM_Link_Rows> next;

  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("kind", kind);
    v("kinds", kinds);
    v("next", next);
  }
};

}  // namespace config_test
