/*
 * Stresses the object store by letting components create, destroy, clone, reparent and toggle
 * random objects from inside their own callbacks. The test and its Churners share one pool of
 * Refs: Act picks a target from it, Spawn and cloning add to it, and Wander coroutines toggle its
 * members after random waits. After each frame the test sweeps out dead Refs and checks the
 * parent, active and scene state of the survivors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/routines/Timing.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Random;
using engine::Ref;

engine::Routine Wander(std::vector<Ref<GameObject>>* pool) {
  for (;;) {
    co_await engine::WaitForSeconds(Random::Range(0.0f, 0.3f));
    // The pool is looked at afresh after each wait, since its content may have changed while the
    // coroutine slept.
    if (pool->empty()) continue;
    if (GameObject* other = (*pool)[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool->size())))]) {
      other->SetActive(!other->activeSelf());
    }
  }
}

// Does something random to the pool every frame, from every callback it has.
class Churner : public engine::MonoBehaviour {
 public:
  explicit Churner(std::vector<Ref<GameObject>>* pool) : _pool(pool) {}

 protected:
  void Awake() override { Act(); }
  void OnEnable() override {
    if (Random::value() < 0.3f) StartCoroutine(Wander(_pool));
  }
  void Update() override { Act(); }
  void LateUpdate() override { Act(); }
  void OnDisable() override { Act(); }
  void OnDestroy() override { Act(); }

 private:
  // Gives nullptr for an empty pool and also for a Ref whose object is gone, as dead entries stay
  // until the test sweeps them between frames. Callers check the result for that reason.
  GameObject* Pick() {
    if (_pool->empty()) return nullptr;
    return (*_pool)[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_pool->size())))];
  }

  void Act() {
    // Above 150 entries spawning and cloning stop while destruction goes on. The limit is soft: it
    // is read once here, and callbacks run by the action below may add more.
    bool crowded = _pool->size() > 150;
    GameObject* other = Pick();
    // The upper bound is exclusive, as the indexing in Pick also needs, so the rolls are 0 to 10
    // and only 10 reaches the default case.
    switch (Random::Range(0, 11)) {
      case 0:
      case 1:
      case 2:
        if (!crowded) Spawn(other);
        break;
      case 3:
        if (other) Object::Destroy(other, Random::Range(0.0f, 0.2f));
        break;
      case 4:
        // Even this object or one above it: code after the call still runs on valid memory.
        if (other) Object::DestroyImmediate(other);
        break;
      case 5:
        if (other) other->SetActive(!other->activeSelf());
        break;
      case 6:
        if (other) other->transform()->SetParent(Random::value() < 0.5f ? transform() : nullptr);
        break;
      case 7:
        if (other && !crowded) _pool->push_back(Object::Instantiate(other));
        break;
      case 8:
        if (other) {
          if (auto* churner = other->GetComponent<Churner>()) Object::Destroy(churner);
        }
        break;
      case 9:
        engine::Timing::RunCoroutine(Wander(_pool), gameObject());
        break;
      default:
        // Switching itself off leads to OnDisable, which calls Act again, so actions can nest.
        SetEnabled(!enabled());
        break;
    }
  }

  void Spawn(GameObject* parent) {
    GameObject* spawned = GameObject::Create("Churn");
    spawned->AddComponent<Churner>(_pool);
    if (parent && Random::value() < 0.5f) spawned->transform()->SetParent(parent->transform());
    _pool->push_back(spawned);
  }

  std::vector<Ref<GameObject>>* _pool;
};

class ChurnTest : public testing_support::EngineTest {};

TEST_F(ChurnTest, CallbacksThatCreateDestroyAndMoveObjectsLeaveTheStoreConsistent) {
  std::vector<Ref<GameObject>> pool;
  for (int i = 0; i < 20; ++i) {
    GameObject* object = GameObject::Create("Seed");
    pool.push_back(object);
    object->AddComponent<Churner>(&pool);
  }
  std::size_t total = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    std::erase_if(pool, [](const Ref<GameObject>& ref) { return !ref; });
    // Between frames no callback is running, so anything may go at once.
    if (frame % 5 == 0 && !pool.empty()) Object::DestroyImmediate(pool[static_cast<std::size_t>(frame) % pool.size()]);
    // Swept a second time because DestroyImmediate has just left a dead Ref, and the loop below
    // dereferences every entry.
    std::erase_if(pool, [](const Ref<GameObject>& ref) { return !ref; });
    total += pool.size();
    for (const Ref<GameObject>& ref : pool) {
      GameObject* object = ref;
      ASSERT_NE(object->transform(), nullptr);
      engine::Transform* parent = object->transform()->parent();
      // Looking one level up is enough, because the parent's activeInHierarchy already takes in
      // its own ancestors.
      bool expected = object->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
      ASSERT_EQ(object->activeInHierarchy(), expected);
      if (parent) {
        ASSERT_EQ(object->scene(), parent->gameObject()->scene());
      }
    }
  }
  // The pool stayed busy throughout rather than dying out or filling up.
  EXPECT_GT(total / 150, 20u);
  // Integer division drops the remainder, so totals from 3150 to 29999 over the 150 frames pass
  // both bounds.
  EXPECT_LT(total / 150, 200u);
}

}  // namespace
