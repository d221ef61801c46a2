#pragma once

#include <functional>

namespace engine {

// Points in the frame where other engine parts plug in their work.
enum class EngineHook {
  // Physics step and trigger contacts: after Start, before Update.
  Physics,
  // Tweens: after the routines and delayed calls, before LateUpdate.
  Tweens,
  // Drawing: after LateUpdate, before the end of the frame.
  Draw,
  // Engine::Reset, after every object is gone: drop state kept outside the objects.
  Reset,
};

// The frame runner. Step runs one frame in this order:
//   frame start (Time advances, Dispatcher completions)
//   → a scene load requested last frame → Start of new components → Physics hooks → Update
//   → engine routines, second-scheduler Update routines, delayed calls → Tween hooks
//   → LateUpdate, second-scheduler LateUpdate routines → Draw hooks
//   → end of frame (end-of-frame waits, then deferred destroys).
class Engine {
 public:
  static void Step(float deltaTime);

  // A fresh engine: every object freed without callbacks, routines, delayed calls, scenes and
  // their listeners and the named templates dropped, time back to 0, Random seeded with 0,
  // Application state and the Dispatcher reset. Hooks and Application listeners stay: they belong
  // to engine services.
  static void Reset();

  // Hooks at one point run by `order`, then in the order added. Returns a handle for RemoveHook.
  static int AddHook(EngineHook hook, std::function<void()> run, int order = 0);
  static void RemoveHook(int handle);

  // Self-checks of the engine's stores (the world's lists, and each service that adds one): each
  // logs an error per fault it finds and returns false then. Validate runs them all in a build
  // with assertions and returns true at once otherwise: they walk everything. Tests run it after
  // every case.
  static void AddCheck(std::function<bool()> check);
  static bool Validate();
};

}  // namespace engine
