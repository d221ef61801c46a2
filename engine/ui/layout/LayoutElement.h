#pragma once

// Overrides the layout sizes of its object, with a higher priority than the object's text, image
// or group. A value of -1 leaves that size to the others. With ignoreLayout, the parent's layout
// group leaves the object out and does not move it.

#include "engine/core/Behaviour.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { Set(_ignoreLayout, ignore); }
  float minWidth() const override { return _minWidth; }
  void SetMinWidth(float value) { Set(_minWidth, value); }
  float minHeight() const override { return _minHeight; }
  void SetMinHeight(float value) { Set(_minHeight, value); }
  float preferredWidth() const override { return _preferredWidth; }
  void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
  float preferredHeight() const override { return _preferredHeight; }
  void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
  float flexibleWidth() const override { return _flexibleWidth; }
  void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
  float flexibleHeight() const override { return _flexibleHeight; }
  void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
  int layoutPriority() const override { return _layoutPriority; }
  void SetLayoutPriority(int priority) { Set(_layoutPriority, priority); }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool _ignoreLayout = false;
  float _minWidth = -1.0f;
  float _minHeight = -1.0f;
  float _preferredWidth = -1.0f;
  float _preferredHeight = -1.0f;
  float _flexibleWidth = -1.0f;
  float _flexibleHeight = -1.0f;
  int _layoutPriority = 1;
};

}  // namespace engine
