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

std::span<const TrailRenderer::Point> TrailRenderer::points() const {
  const auto aging = _points.end() - (_recordedNow ? 1 : 0);
  // Times only grow along the buffer, so the fallen points are a prefix.
  const auto live = std::partition_point(_points.begin(), aging,
                                         [this](const Point& point) { return _agedAt - point.time > _agedWith; });
  return {live, _points.end()};
}

void TrailRenderer::EraseFallen() {
  const std::size_t fallen = _points.size() - points().size();
  _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(fallen));
  // Room for three times as many again, so the next erase (which waits on the lines it moves) is
  // three trail lengths off.
  if (_points.size() * 4 > _points.capacity()) _points.reserve(_points.size() * 4);
}

void TrailRenderer::LateUpdate() {
  // A point that fell off under an earlier `time` stays off.
  if (_time != _agedWith) {
    EraseFallen();
    _agedWith = _time;
  }
  const float now = Time::time();
  _agedAt = now;
  _recordedNow = false;
  const bool empty = _points.empty() || now - _newestTime > _time;
  if (empty) _points.clear();
  if (!_emitting) return;
  const Vector3 position = transform()->position();
  const bool farEnough = empty || Vector3::Distance(_newestPosition, position) >= _minVertexDistance;
  if (!farEnough) return;
  if (_points.size() == _points.capacity()) EraseFallen();
  _points.push_back({position, now});
  _recordedNow = true;
  _newestTime = now;
  _newestPosition = position;
}

}  // namespace engine
