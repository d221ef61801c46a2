#pragma once

// The roles a component can play in layout. A layout rebuild first asks every element for its
// sizes (children before parents, widths before heights), then lets the controllers place and
// size rectangles (parents before children): self-controllers size their own rectangle before
// groups place the children.

namespace engine {

// Offers sizes to a parent layout group or a content size fitter. A value below 0 means "no
// opinion"; among the elements of one object the highest priority with an opinion wins, and
// equal priorities take the largest value.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called before the sizes are read, widths first, so an element can measure itself.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Places and sizes the children of its rectangle.
class ILayoutGroup : public ILayoutController {};

// Sizes its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// Lets an object step out of its parent's layout group.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
