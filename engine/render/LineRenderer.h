#pragma once

// A polyline through `positions`, in world space, or in the object's space when useWorldSpace is
// off. Width and colour run from the start values at the first point to the end values at the
// last; with loop on, the last point joins the first.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(_positions.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 logs an error; GetPosition then gives zero.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  const std::vector<Vector3>& GetPositions() const { return _positions; }
  // Replaces every point; positionCount becomes the list's length.
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

  bool useWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  float startWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  float endWidth() const { return _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  // Sets both widths.
  void SetWidth(float width) { _startWidth = _endWidth = width; }
  const Color& startColor() const { return _startColor; }
  void SetStartColor(const Color& color) { _startColor = color; }
  const Color& endColor() const { return _endColor; }
  void SetEndColor(const Color& color) { _endColor = color; }

 private:
  bool IsIndex(int index, const char* method) const;

  std::vector<Vector3> _positions{Vector3::zero, Vector3::forward};
  bool _useWorldSpace = true;
  bool _loop = false;
  float _startWidth = 1.0f;
  float _endWidth = 1.0f;
  Color _startColor = Color::white;
  Color _endColor = Color::white;
};

}  // namespace engine
