/*
 * Hands out copies by a round-robin search over a growing list, using each copy's own active flag
 * as the in-use mark, so no separate free list exists. Start fills the pool unless an earlier
 * request already did, and a failed search in GetNext adds a batch and searches again.
 */
#include "game/app/ObjectPool.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace brelmoss {

void ObjectPool::SetInitialSize(int size) {
  if (size < 1) {
    engine::Debug::LogError("ObjectPool: initialSize must be at least 1, not " + std::to_string(size));
    return;
  }
  _initialSize = size;
}

void ObjectPool::SetReallocationSize(int size) {
  if (size < 1) {
    engine::Debug::LogError("ObjectPool: reallocationSize must be at least 1, not " + std::to_string(size));
    return;
  }
  _reallocationSize = size;
}

void ObjectPool::Start() {
  if (!_allocated) Reallocate();
}

void ObjectPool::Reallocate() {
  // GetNext can run before Start; the first batch then still has the initial size.
  int count = _allocated ? _reallocationSize : _initialSize;
  _allocated = true;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = prefab ? Instantiate(prefab, transform(), false) : nullptr;
    if (!copy) continue;
    copy->SetActive(false);
    _pool.push_back(copy);
  }
}

engine::GameObject* ObjectPool::TakeFree() {
  const int size = static_cast<int>(_pool.size());
  for (int probe = 0; probe < size; ++probe) {
    // `_index` starts at -1, so the first probe is slot 0. With an empty pool the loop never runs,
    // which avoids a modulo by zero.
    _index = (_index + 1) % size;
    engine::GameObject* copy = _pool[_index].get();
    if (copy && !copy->activeSelf()) {
      copy->SetActive(true);
      return copy;
    }
  }
  return nullptr;
}

engine::GameObject* ObjectPool::GetNext() {
  if (engine::GameObject* copy = TakeFree()) return copy;
  const std::size_t before = _pool.size();
  Reallocate();
  // Growth is judged by the list's length because Reallocate skips copies that could not be made.
  if (_pool.size() == before) {
    engine::Debug::LogError("ObjectPool: the template of '" + name() + "' makes no object to hand out");
    return nullptr;
  }
  return TakeFree();
}

engine::GameObject* ObjectPool::GetNextWhithoutReallocate() { return TakeFree(); }

void ObjectPool::ResetAll() {
  for (const auto& copy : _pool) {
    if (copy) copy->SetActive(false);
  }
}

}  // namespace brelmoss
