#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/io/Assets.h"
#include "engine/io/JsonRecord.h"

namespace engine {

// A designer asset's reference to another asset, written in JSON as the other asset's id
// ("powers/P_CLASSIC") and loaded through Assets when it is read, so the referring asset comes
// whole or not at all: an id that does not load is a read error of the referring asset. Null or
// an absent key leaves the reference empty. Two references to one id share the asset when they
// name the same type T. References must not form a cycle.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::string id, std::shared_ptr<T> asset) : _id(std::move(id)), _asset(std::move(asset)) {}

  // The asset of `id`, or an empty reference when it does not load (Assets logs why).
  static AssetRef Load(std::string id) {
    std::shared_ptr<T> asset = Assets::Load<T>(id);
    return asset ? AssetRef(std::move(id), std::move(asset)) : AssetRef();
  }

  const std::string& id() const { return _id; }
  T* get() const { return _asset.get(); }
  const std::shared_ptr<T>& shared() const { return _asset; }
  T* operator->() const { return _asset.get(); }
  T& operator*() const { return *_asset; }
  explicit operator bool() const { return _asset != nullptr; }

  // The same asset (or both empty).
  friend bool operator==(const AssetRef& x, const AssetRef& y) { return x._asset == y._asset; }

  json::Json ToJsonValue() const { return _asset ? json::Json(_id) : json::Json(nullptr); }
  bool ReadJsonValue(const json::Json& json, std::string& expected) {
    if (!json.is_string()) {
      expected = "an asset id";
      return false;
    }
    AssetRef loaded = Load(json.get<std::string>());
    if (!loaded) {
      expected = "an asset that loads, not \"" + json.get<std::string>() + "\"";
      return false;
    }
    *this = std::move(loaded);
    return true;
  }

 private:
  std::string _id;
  std::shared_ptr<T> _asset;
};

}  // namespace engine
