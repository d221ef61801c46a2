#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// Writes "label.Enter(other)", "label.Stay(other)" or "label.Exit(other)" into a journal for each
// trigger message, `other` being the name of the other collider's object, then runs the test's
// action for it, if one is set.
class TriggerLog : public engine::MonoBehaviour {
 public:
  TriggerLog(Journal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

  std::function<void(engine::Collider&)> onEnter, onStay, onExit;

 protected:
  void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other, onEnter); }
  void OnTriggerStay(engine::Collider& other) override { Note("Stay", other, onStay); }
  void OnTriggerExit(engine::Collider& other) override { Note("Exit", other, onExit); }

 private:
  void Note(const char* message, engine::Collider& other, const std::function<void(engine::Collider&)>& action) {
    _journal->push_back(_label + "." + message + "(" + other.gameObject()->name() + ")");
    if (action) action(other);
  }

  Journal* _journal;
  std::string _label;
};

// Runs an action once, in the next Update.
class UpdateAction : public engine::MonoBehaviour {
 public:
  std::function<void()> action;

 protected:
  void Update() override {
    if (action) std::exchange(action, nullptr)();
  }
};

// An engine with objects that carry colliders and trigger logs.
class PhysicsTest : public EngineTest {
 protected:
  static engine::GameObject* At(const std::string& name, const engine::Vector3& position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object;
  }
  static engine::SphereCollider* AddSphere(engine::GameObject* object, float radius, bool trigger) {
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
    return sphere;
  }
  static engine::BoxCollider* AddBox(engine::GameObject* object, const engine::Vector3& size, bool trigger) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  TriggerLog* Log(engine::GameObject* object, const std::string& label) {
    return object->AddComponent<TriggerLog>(journal, label);
  }
  // The journal lines written by the next `frames` frames.
  Journal StepAndTake(int frames = 1) {
    journal.clear();
    Step(frames);
    return std::exchange(journal, {});
  }

  Journal journal;
};

}  // namespace testing_support
