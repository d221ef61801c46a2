#pragma once

// Recomputes layouts: the sizes layout elements offer, then the placements layout groups and
// content size fitters make. A change that affects layout marks the rectangle; the engine
// rebuilds every marked layout once a frame, after LateUpdate and before drawing. A rebuild starts
// from the layout root: the highest parent reached through an unbroken chain of active layout
// groups. Changes made by a rebuild itself mark nothing.

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Rebuilds the layout of `layoutRoot` and everything under it now.
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
  // Queues the layout that `rect` belongs to for this frame's rebuild; nothing when no layout
  // group or content size fitter controls it.
  static void MarkLayoutForRebuild(RectTransform& rect);

  // Engine only: rebuilds every queued layout, in the order they were queued.
  static void RebuildPending();
  // Engine only: forgets the queue.
  static void Reset();
};

}  // namespace engine
