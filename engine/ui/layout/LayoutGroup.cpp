/*
 * Keeps the state the layout groups share: the children to lay out, the sizes offered to a parent,
 * and a snapshot of the children at the last measurement. Enabled groups register in one list,
 * which CheckAllForChildChanges walks to compare each snapshot with the present children. A
 * difference marks the group, and the rebuild's horizontal input step takes a new snapshot.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {
namespace {

EnabledList<LayoutGroup>& EnabledGroups() {
  static auto& groups = EnabledList<LayoutGroup>::Make();
  return groups;
}

}  // namespace

// A copy is laid out afresh: it remembers none of the original's children.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), _padding(other._padding), _childAlignment(other._childAlignment) {}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::SetPadding(const RectOffset& padding) { SetProperty(_padding, padding); }

void LayoutGroup::SetChildAlignment(TextAnchor alignment) { SetProperty(_childAlignment, alignment); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  _rectChildren.clear();
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(transform()->GetChild(i));
    // Skipped children get no slot, so subclasses count and index just the ones kept here.
    if (!child || !child->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(*child)) continue;
    _rectChildren.push_back(child);
  }
  // The snapshot also covers skipped children, so switching an inactive one on is noticed.
  _lastChildren = CurrentChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  _totals[axis] = {min, preferred, flexible};
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LayoutGroup::SetDirty() {
  // A setter on a disabled group just stores its value; OnEnable asks for the rebuild later.
  if (RectTransform* rect = rectTransform(); rect && isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable() {
  EnabledGroups().Add(*this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  // The rebuild is then requested directly, since SetDirty passes on requests from active, enabled
  // groups only.
  EnabledGroups().Remove(*this);
  // A parent group sized this one by its offers; the children stay where they are.
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

std::vector<LayoutGroup::ChildState> LayoutGroup::CurrentChildren() const {
  std::vector<ChildState> children;
  children.reserve(static_cast<std::size_t>(transform()->childCount()));
  for (int i = 0; i < transform()->childCount(); ++i) {
    Transform* child = transform()->GetChild(i);
    // Records the child's own switch, so turning off an ancestor does not count as a change.
    children.push_back({child->handle(), child->gameObject()->activeSelf()});
  }
  return children;
}

void LayoutGroup::CheckAllForChildChanges() {
  for (LayoutGroup* group : EnabledGroups().items()) {
    // The comparison is ordered, so swapping two siblings counts. A group stays different, and is
    // marked on each check, until a rebuild measures it.
    if (group->CurrentChildren() != group->_lastChildren) group->SetDirty();
  }
}

}  // namespace engine
