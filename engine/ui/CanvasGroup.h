#pragma once

// Settings shared by everything under an object: an alpha multiplied into what is drawn, whether
// the controls may be used, and whether the elements catch pointer events at all. Groups nest:
// alphas multiply and any group that forbids interaction or raycasts wins, up to a group with
// ignoreParentGroups, which stops the groups above it from counting. A disabled group counts as
// absent.

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

// Told when a group above it changes whether controls may be used (Selectable).
class ICanvasGroupListener {
 public:
  virtual ~ICanvasGroupListener() = default;
  virtual void OnCanvasGroupChanged() = 0;
};

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return _alpha; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Off: the elements under the group are skipped by pointer raycasts; what lies beneath gets the
  // events.
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore);

  // The product of the alphas of the groups over `object` (its own included).
  static float GroupAlpha(const GameObject& object);
  static bool GroupsAllowInteraction(const GameObject& object);
  static bool GroupsBlockRaycasts(const GameObject& object);

 protected:
  void OnEnable() override { NotifyListeners(); }
  void OnDisable() override { NotifyListeners(); }

 private:
  void NotifyListeners();

  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
