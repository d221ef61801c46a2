/*
 * Reads one size of a rectangle by asking the layout elements on its object and settling on one
 * answer. The size getters differ in the getter they hand to Property, which does the choosing by
 * priority. Counts filters out inactive parts for both the sizes and the ignore check. Nothing is
 * cached, so each call looks the components up again.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {
namespace {

// A part that is not a Behaviour has no enabled state to test, so it counts.
template <class T>
bool Counts(const T* part) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(part);
  return !behaviour || behaviour->isActiveAndEnabled();
}

template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
  float value = fallback;
  int bestPriority = INT_MIN;
  for (ILayoutElement* element : rect.GetComponents<ILayoutElement>()) {
    if (!Counts(element)) continue;
    int priority = element->layoutPriority();
    float offered = get(*element);
    // A negative size means no offer: priority 1 offering -1 leaves the 50 offered at priority 0
    // in place. Equal priorities take the larger offer.
    if (priority < bestPriority || offered < 0.0f) continue;
    if (priority > bestPriority) {
      value = offered;
      bestPriority = priority;
    } else {
      value = std::max(value, offered);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred = axis == 0 ? Property(
                                    rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                              : Property(
                                    rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
  // The two sizes may come from different elements, so a preferred 30 beside a min of 50 gives 50.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (ILayoutIgnorer* ignorer : rect.GetComponents<ILayoutIgnorer>()) {
    if (Counts(ignorer) && ignorer->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace engine
