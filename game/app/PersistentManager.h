#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace brelmoss {

// Base of the managers that live from their first wake to the end of the application, each with
// its own static Instance (T is the manager's own class). On waking, the first copy becomes
// Instance and survives scene loads; a later copy (the entry scene loaded again) destroys its own
// object before it does anything else.
template <class T>
class PersistentManager : public engine::MonoBehaviour {
 public:
  // The first copy while it lives, or nullptr.
  static T* Instance() { return Registered().get(); }

 protected:
  PersistentManager() = default;
  PersistentManager(const PersistentManager&) = default;

  // The manager's own wake steps; only the copy that became Instance gets them.
  virtual void OnPersistentAwake() {}

  void Awake() final {
    if (Registered()) {
      Destroy(gameObject());
      return;
    }
    Registered() = static_cast<T*>(this);
    DontDestroyOnLoad(gameObject());
    OnPersistentAwake();
  }

 private:
  static engine::Ref<T>& Registered() {
    static engine::Ref<T> instance;
    return instance;
  }
};

}  // namespace brelmoss
