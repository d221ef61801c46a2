#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      _time(other._time),
      _emitting(other._emitting),
      _minVertexDistance(other._minVertexDistance),
      _startWidth(other._startWidth),
      _endWidth(other._endWidth),
      _startColor(other._startColor),
      _endColor(other._endColor) {}

void TrailRenderer::LateUpdate() {
  const float now = Time::time();
  if (!_points.empty() && now - _oldestTime > _time) {
    auto alive = std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.time <= _time; });
    _points.erase(_points.begin(), alive);
    if (!_points.empty()) _oldestTime = _points.front().time;
  }
  if (!_emitting) return;
  const Vector3 position = transform()->position();
  if (_points.empty() || Vector3::Distance(_newestPosition, position) >= _minVertexDistance) {
    if (_points.empty()) _oldestTime = now;
    _points.push_back({position, now});
    _newestPosition = position;
  }
}

}  // namespace engine
