#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// Original-to-copy pairs of one clone (Object::Instantiate of a live object). Components get it in
// RemapReferences and pass their Ref fields through Remap: a reference into the cloned hierarchy
// then names the copy; any other reference is left as it was.
class ReferenceMap {
 public:
  void Add(const Object* original, Object* copy) {
    _copies.emplace(original, copy);
    _order.emplace_back(original, copy);
  }
  // The copy of `original`, or nullptr when it is not part of the clone.
  Object* Find(const Object* original) const {
    auto found = _copies.find(original);
    return found == _copies.end() ? nullptr : found->second;
  }

  template <class T>
  void Remap(Ref<T>& ref) const {
    // The copy has the original's exact type, so it is a T as well.
    if (Object* copy = Find(ref.get())) ref = static_cast<T*>(copy);
  }
  template <class T>
  void Remap(std::vector<Ref<T>>& refs) const {
    for (Ref<T>& ref : refs) Remap(ref);
  }

  // Every pair, in the order the clone made them.
  const std::vector<std::pair<const Object*, Object*>>& pairs() const { return _order; }

 private:
  std::unordered_map<const Object*, Object*> _copies;
  std::vector<std::pair<const Object*, Object*>> _order;
};

}  // namespace engine
