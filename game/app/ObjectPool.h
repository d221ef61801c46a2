#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace brelmoss {

// A pool of switched-off copies of one template, kept as children of the pool's object. A copy in
// use is switched on; giving it back means switching it off.
class ObjectPool : public engine::MonoBehaviour {
 public:
  // What the pool copies.
  engine::Prefab prefab;

  int initialSize() const { return _initialSize; }
  int reallocationSize() const { return _reallocationSize; }
  // Sizes below 1 are refused with an error and the size stays as it was: a pool that grows by
  // nothing could never hand out a copy.
  void SetInitialSize(int size);
  void SetReallocationSize(int size);

  // The first time, makes initialSize copies; later, adds reallocationSize more.
  void Reallocate();
  // A switched-off copy, switched on. Each copy is looked at once, starting after the one handed out
  // last; when every copy is in use the pool grows and one of the new copies is handed out.
  // nullptr, with an error, when the template makes no object.
  engine::GameObject* GetNext();
  template <class T>
  T* GetNext() {
    engine::GameObject* copy = GetNext();
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  // The same search, without growing: nullptr when every copy is in use.
  engine::GameObject* GetNextWhithoutReallocate();
  // Switches every copy off.
  void ResetAll();

  // The copies, in creation order.
  const std::vector<engine::Ref<engine::GameObject>>& pool() const { return _pool; }

 protected:
  void Start() override;

 private:
  // Looks at every copy once; switches on and returns the first free one.
  engine::GameObject* TakeFree();

  int _initialSize = 24;
  int _reallocationSize = 24;
  std::vector<engine::Ref<engine::GameObject>> _pool;
  bool _allocated = false;
  int _index = -1;
};

}  // namespace brelmoss
