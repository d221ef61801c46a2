/*
 * Collects rectangles whose layout is out of date and rebuilds each from the topmost group that
 * affects it. MarkLayoutForRebuild finds that root and queues it once; RebuildPending empties the
 * queue through ForceRebuildLayoutImmediate. A rebuild measures and then places, first for widths
 * and then for heights. The queue and the rebuild depth live in one shared state.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {
namespace {

struct RebuildState {
  std::vector<Ref<RectTransform>> queue;
  int rebuilding = 0;
};

RebuildState& State() {
  static RebuildState state;
  return state;
}

template <class T>
std::vector<T*> ActiveParts(const RectTransform& rect) {
  std::vector<T*> parts = rect.GetComponents<T>();
  // Parts that are not Behaviours have no enabled state and are kept.
  std::erase_if(parts, [](T* part) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(part);
    return behaviour && !behaviour->isActiveAndEnabled();
  });
  return parts;
}

std::vector<RectTransform*> ActiveChildren(const RectTransform& rect) {
  std::vector<RectTransform*> children;
  for (int i = 0; i < rect.childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i));
    if (child && child->gameObject()->activeInHierarchy()) children.push_back(child);
  }
  return children;
}

// Children first: a group's sizes come from its children's.
void Calculate(RectTransform& rect, int axis) {
  std::vector<ILayoutElement*> elements = ActiveParts<ILayoutElement>(rect);
  // Measuring stops at a rectangle without active elements, so layouts nested below it are not
  // reached from here.
  if (elements.empty()) return;
  for (RectTransform* child : ActiveChildren(rect)) Calculate(*child, axis);
  for (ILayoutElement* element : elements) {
    if (axis == 0) {
      element->CalculateLayoutInputHorizontal();
    } else {
      element->CalculateLayoutInputVertical();
    }
  }
}

// Parents first: a group places its children before their own groups place theirs.
void Control(RectTransform& rect, int axis) {
  std::vector<ILayoutController*> controllers = ActiveParts<ILayoutController>(rect);
  if (controllers.empty()) return;
  // Self-controllers go first so that groups divide the final size; the stable form keeps
  // component order within each kind.
  std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* controller) {
    return dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
  });
  for (ILayoutController* controller : controllers) {
    if (axis == 0) {
      controller->SetLayoutHorizontal();
    } else {
      controller->SetLayoutVertical();
    }
  }
  for (RectTransform* child : ActiveChildren(rect)) Control(*child, axis);
}

bool HasActive(const RectTransform& rect, bool groupsOnly) {
  if (groupsOnly) return !ActiveParts<ILayoutGroup>(rect).empty();
  return !ActiveParts<ILayoutController>(rect).empty();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
  RebuildState& state = State();
  ++state.rebuilding;
  layoutRoot.SyncWithParents();
  // Widths are placed before heights are measured, because a height may depend on the width, as in
  // a wrapping grid.
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(layoutRoot, axis);
    Control(layoutRoot, axis);
  }
  // A depth count, not a flag, so a nested rebuild does not end the outer one's guard.
  --state.rebuilding;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RebuildState& state = State();
  // Marks made during a rebuild are dropped: placing children changes their rectangles, which
  // could otherwise queue the same layout again.
  if (state.rebuilding > 0) return;
  RectTransform* root = &rect;
  // Climbs while the direct parent has an active group. A label in a row inside a column yields
  // the column; a parent without a group ends the climb.
  while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
    if (!HasActive(*parent, true)) break;
    root = parent;
  }
  // With no group above and no controller of its own, nothing would place or size this rectangle.
  if (root == &rect && !HasActive(rect, false)) return;
  bool queued = std::any_of(state.queue.begin(), state.queue.end(),
                            [root](const Ref<RectTransform>& entry) { return entry.get() == root; });
  if (!queued) state.queue.push_back(root);
  UIFrame::Install();
}

void LayoutRebuilder::RebuildPending() {
  // Moved out before the loop, so a new mark cannot grow the vector being walked.
  std::vector<Ref<RectTransform>> queue = std::move(State().queue);
  State().queue.clear();
  for (const Ref<RectTransform>& root : queue) {
    // Roots that are gone or inactive by now are dropped, not kept for later.
    if (root && root->gameObject()->activeInHierarchy()) ForceRebuildLayoutImmediate(*root);
  }
}

// Clears the rebuild depth as well as the queue, so it must not run inside a rebuild.
void LayoutRebuilder::Reset() { State() = RebuildState{}; }

}  // namespace engine
