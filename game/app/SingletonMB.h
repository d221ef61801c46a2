#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace brelmoss {

// The type's own name without its namespaces ("ABTestManager").
std::string ShortTypeName(const std::type_info& type);

// Base of the scene managers: code anywhere reaches the manager of type T through
// SingletonMB<T>::Instance(). T is the manager's own class (class UIMenu : public SingletonMB<UIMenu>).
template <class T>
class SingletonMB : public engine::MonoBehaviour {
 public:
  // The live manager of type T, or nullptr when none is loaded; the lookup never creates one.
  // The manager found is kept until its object is destroyed (for example with its scene), so the
  // next call after a scene change finds the new scene's manager. A search that meets more than one
  // manager warns and returns the first found. Copies going away this frame are never found.
  static T* Instance() {
    std::lock_guard<std::mutex> hold(Lock());
    if (T* cached = Cached(); cached && !cached->isDestroyPending()) return cached;
    T* first = nullptr;
    int count = 0;
    for (T* candidate : engine::Object::FindObjectsOfType<T>()) {
      if (candidate->isDestroyPending()) continue;
      if (!first) first = candidate;
      ++count;
    }
    Cached() = first;
    if (count > 1)
      engine::Debug::LogWarning("Il y a plusieurs managers du meme type sur la scène : " + ShortTypeName(typeid(T)));
    return first;
  }

  // Switches the game object of Instance() on or off; nothing when there is no manager.
  static void SetActive(bool active) {
    if (T* manager = Instance()) manager->gameObject()->SetActive(active);
  }

 protected:
  SingletonMB() = default;
  SingletonMB(const SingletonMB&) = default;

  // Replaces the cached manager that Instance() answers with while it lives.
  static void SetInstance(T* manager) {
    std::lock_guard<std::mutex> hold(Lock());
    Cached() = manager;
  }

  // Set once the application quits; no lookup depends on it.
  static inline bool _isQuitting = false;

  // Runs when the manager's object is destroyed; managers put their clean-up here.
  virtual void OnDestroySpecific() {}

  void OnDestroy() final { OnDestroySpecific(); }
  // A manager that handles the quit itself calls this first.
  void OnApplicationQuit() override { _isQuitting = true; }

 private:
  static engine::Ref<T>& Cached() {
    static engine::Ref<T> cached;
    return cached;
  }
  // The game runs on one thread; the lock keeps the lookup whole should that ever change.
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
};

}  // namespace brelmoss
