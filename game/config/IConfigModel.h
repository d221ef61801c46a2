#pragma once

#include <string>

namespace brelmoss {

// The row interface of every sheet row type. A row type also names its sheet (`SheetName`), has a
// parameterless constructor leaving every column at its default, and lists its columns, `id` first,
// in one `Visit(v)` in declaration order: `v("json key", field)`.
class IConfigModel {
 public:
  virtual ~IConfigModel() = default;
  virtual const std::string& Id() const = 0;
};

}  // namespace brelmoss
