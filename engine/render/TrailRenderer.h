#pragma once

// A ribbon behind a moving object. After each frame's updates, while emitting, it records its
// object's world position whenever that has moved at least minVertexDistance from the last
// recorded point; points older than `time` seconds (scaled) fall off the tail. The window draws
// the recorded points, oldest first, then the object's current position; width and colour run
// from the start values at the head (the object) to the end values at the tail.

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  struct Point {
    Vector3 position;
    // Time::time() when recorded.
    float time = 0.0f;
  };

  TrailRenderer() = default;
  // A copy (a clone of the object) takes the settings but none of the recorded points.
  TrailRenderer(const TrailRenderer& other);

  // Forgets every recorded point, so an object that jumps leaves no streak behind.
  void Clear() {
    _points.clear();
    _recordedNow = false;
  }
  // Oldest first, as of the last LateUpdate.
  std::span<const Point> points() const;
  int positionCount() const { return static_cast<int>(points().size()); }

  float time() const { return _time; }
  void SetTime(float seconds) { _time = seconds; }
  bool emitting() const { return _emitting; }
  void SetEmitting(bool emitting) { _emitting = emitting; }
  float minVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
  float startWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  float endWidth() const { return _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  const Color& startColor() const { return _startColor; }
  void SetStartColor(const Color& color) { _startColor = color; }
  const Color& endColor() const { return _endColor; }
  void SetEndColor(const Color& color) { _endColor = color; }

 protected:
  void LateUpdate() override;

 private:
  // Erases the points that had fallen off by the last LateUpdate.
  void EraseFallen();

  // Every point not yet erased, oldest first. Those that fall off are only hidden (points() finds
  // where the live ones begin) and erased once the buffer is full or `time` changes: a frame of a
  // moving trail touches only the end it records at, not the tail (a match has a thousand trails).
  std::vector<Point> _points;
  // What points() measures ages against: the last LateUpdate's time and the `time` it used, and
  // whether that LateUpdate recorded the newest point, which is never old in its own frame.
  float _agedAt = 0.0f;
  float _agedWith = 5.0f;
  bool _recordedNow = false;
  // The newest point's while there are points, kept here so a frame reads only this component.
  float _newestTime = 0.0f;
  Vector3 _newestPosition;
  float _time = 5.0f;
  bool _emitting = true;
  float _minVertexDistance = 0.1f;
  float _startWidth = 1.0f;
  float _endWidth = 1.0f;
  Color _startColor = Color::white;
  Color _endColor = Color::white;
};

}  // namespace engine
