#pragma once

// The base of the layout groups: places the active children of its rectangle (in sibling order,
// skipping those that ignore layout) and offers the sizes that arrangement needs to its own
// parent. The group rebuilds when its settings change, when it is enabled or disabled, when its
// rectangle or a child's size changes, and when children come, go, switch on or off or change
// order (checked once a frame).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/RectOffset.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& padding() const { return _padding; }
  void SetPadding(const RectOffset& padding);
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment);

  // Gathers the children; subclasses then compute their sizes.
  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return _totals[0].min; }
  float preferredWidth() const override { return _totals[0].preferred; }
  float flexibleWidth() const override { return _totals[0].flexible; }
  float minHeight() const override { return _totals[1].min; }
  float preferredHeight() const override { return _totals[1].preferred; }
  float flexibleHeight() const override { return _totals[1].flexible; }

  RectTransform* rectTransform() const;
  // Engine only: once a frame, marks every enabled group whose children changed.
  static void CheckAllForChildChanges();

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

  void OnEnable() override;
  void OnDisable() override;

  // The children being laid out, valid during a rebuild only.
  const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Anchors the child to the left (axis 0) or top (axis 1) edge, `position` inside it.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  void SetDirty();
  template <class T>
  void SetProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

 private:
  struct Totals {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
  };
  struct ChildState {
    ObjectHandle child;
    bool active;
    friend bool operator==(const ChildState&, const ChildState&) = default;
  };

  std::vector<ChildState> CurrentChildren() const;

  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  Totals _totals[2];
  std::vector<RectTransform*> _rectChildren;
  std::vector<ChildState> _lastChildren;
};

}  // namespace engine
