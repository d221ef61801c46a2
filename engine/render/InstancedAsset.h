#pragma once

// A component's slot for a shared asset (a material, a mesh) that hands out a private copy on
// first change. `shared()` is whatever was assigned, possibly used by many components; `Own()`
// copies it once, names the copy "<name> (Instance)" and keeps it, so later calls return the same
// copy. A component cloned from this one starts on the same asset without owning it: its first
// Own() makes a copy of its own instead of changing the original's.

#include <memory>

namespace engine {

template <class T>
class InstancedAsset {
 public:
  InstancedAsset() = default;
  InstancedAsset(const InstancedAsset& other) : _asset(other._asset) {}
  InstancedAsset& operator=(const InstancedAsset& other) {
    _asset = other._asset;
    _owned = false;
    return *this;
  }

  const std::shared_ptr<T>& shared() const { return _asset; }
  void SetShared(std::shared_ptr<T> asset) {
    _asset = std::move(asset);
    _owned = false;
  }

  // The private copy; made from a fresh T when nothing was assigned.
  const std::shared_ptr<T>& Own() {
    if (!_owned) {
      _asset = _asset ? std::make_shared<T>(*_asset) : std::make_shared<T>();
      _asset->name += " (Instance)";
      _owned = true;
    }
    return _asset;
  }
  // Takes `asset` as this component's own: Own() returns it without copying.
  void SetOwned(std::shared_ptr<T> asset) {
    _asset = std::move(asset);
    _owned = _asset != nullptr;
  }

 private:
  std::shared_ptr<T> _asset;
  bool _owned = false;
};

}  // namespace engine
