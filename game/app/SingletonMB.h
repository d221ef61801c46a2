#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectHandle.h"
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
  // manager on an active object warns and returns the first made. Copies going away this frame are
  // never found. A search reads only the managers of type T: each joins the list when it is made
  // and leaves it at its OnDestroy.
  static T* Instance() {
    if (T* cached = Cached(); cached && !cached->isDestroyPending()) return cached;
    std::vector<engine::ObjectHandle>& made = Made();
    std::erase_if(made, [](engine::ObjectHandle manager) { return !engine::ObjectRegistry::Resolve(manager); });
    T* first = nullptr;
    int count = 0;
    for (engine::ObjectHandle manager : made) {
      auto* candidate = static_cast<T*>(engine::ObjectRegistry::Resolve(manager));
      if (candidate->isDestroyPending() || !candidate->gameObject()->activeInHierarchy()) continue;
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
  SingletonMB() { Join(); }
  SingletonMB(const SingletonMB& other) : engine::MonoBehaviour(other) { Join(); }

  // Replaces the cached manager that Instance() answers with while it lives.
  static void SetInstance(T* manager) { Cached() = manager; }

  // Set once the application quits; no lookup depends on it.
  static inline bool _isQuitting = false;

  // Runs when the manager's object is destroyed; managers put their clean-up here.
  virtual void OnDestroySpecific() {}

  void OnDestroy() final {
    std::erase(Made(), handle());
    OnDestroySpecific();
  }
  // A manager that handles the quit itself calls this first.
  void OnApplicationQuit() override { _isQuitting = true; }

 private:
  // Only the handle is taken here: the T part of the object is not built yet.
  void Join() { Made().push_back(handle()); }

  static engine::Ref<T>& Cached() {
    static engine::Ref<T> cached;
    return cached;
  }
  // Every manager of type T made and not yet destroyed, in the order they were made.
  static std::vector<engine::ObjectHandle>& Made() {
    static std::vector<engine::ObjectHandle> made;
    return made;
  }
};

}  // namespace brelmoss
