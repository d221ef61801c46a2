/*
 * Combines the settings of the canvas groups above an object, and tells listeners below when
 * interaction may have changed. The three static queries share one upward walk and store nothing,
 * so they reflect the hierarchy as it is at the call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Calls visit on each enabled group from `object` up, until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const Transform* at = object.transform(); at; at = at->parent()) {
    bool stop = false;
    for (CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      visit(*group);
      // The stop is acted on after the whole object is visited, so other enabled groups beside the
      // ignoring one still count. A disabled group can't stop the walk.
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

// Listeners aren't told about alpha: Graphic::colorForDrawing asks for the product afresh.
void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

void CanvasGroup::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  NotifyListeners();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (_ignoreParentGroups == ignore) return;
  _ignoreParentGroups = ignore;
  NotifyListeners();
}

float CanvasGroup::GroupAlpha(const GameObject& object) {
  float alpha = 1.0f;
  // Two nested groups at 0.5 give 0.25; if the inner one ignores its parents, the result is 0.5.
  ForEachGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha(); });
  return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
  return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&blocks](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts(); });
  return blocks;
}

void CanvasGroup::NotifyListeners() {
  if (!gameObject()) return;
  for (ICanvasGroupListener* listener : GetComponentsInChildren<ICanvasGroupListener>(true)) {
    listener->OnCanvasGroupChanged();
  }
}

}  // namespace engine
