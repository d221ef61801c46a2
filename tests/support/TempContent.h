#pragma once

#include <string>

#include "tests/support/TempDir.h"

namespace testing_support {

// A fresh temporary folder stands in for the packaged content while this lives; the asset cache is
// emptied on the way in and on the way out, so no test sees another's assets.
class TempContent {
 public:
  TempContent();
  ~TempContent();
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  std::string Str() const { return _folder.Str(); }
  // Writes `text` at `relative` under the folder, making the folders on the way.
  void Put(const std::string& relative, const std::string& text) const;
  // A designer asset by id: assets/<id>.json.
  void PutAsset(const std::string& id, const std::string& text) const { Put("assets/" + id + ".json", text); }

 private:
  TempDir _folder;
  std::string _saved;
};

}  // namespace testing_support
