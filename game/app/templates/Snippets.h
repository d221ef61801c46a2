#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace brelmoss {

// The pattern a new component of this game starts from: a static Instance, its scene references in
// `references`, and a button handler.
class Snippets : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::GameObject> example;
  };
  EditorReferences references;

  // The copy that woke last, or nullptr once it is gone.
  static Snippets* Instance() { return Live().get(); }

  // Loads the running scene again.
  void CALLBACK_BUTTON_RestartGame();

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override { Live() = this; }

 private:
  static engine::Ref<Snippets>& Live() {
    static engine::Ref<Snippets> live;
    return live;
  }
};

}  // namespace brelmoss
