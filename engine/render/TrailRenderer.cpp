#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      _time(other._time),
      _minVertexDistance(other._minVertexDistance),
      _emitting(other._emitting),
      _startWidth(other._startWidth),
      _endWidth(other._endWidth),
      _startColor(other._startColor),
      _endColor(other._endColor) {}

std::uint32_t TrailRenderer::FallenCount() const {
  // Times only grow along the ring, so the fallen points are the oldest ones.
  const Point* points = ring();
  std::uint32_t low = 0;
  std::uint32_t high = _count - (_recordedNow ? 1 : 0);
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (_agedAt - points[(_first + middle) & mask()].time > _agedWith) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

TrailRenderer::Points TrailRenderer::points() const {
  const std::uint32_t fallen = FallenCount();
  return {ring(), mask(), _first + fallen, _count - fallen};
}

void TrailRenderer::Drop(std::uint32_t count) {
  _first = (_first + count) & mask();
  _count -= count;
  _sealedCount -= std::min(count, _sealedCount);
}

void TrailRenderer::MakeRoom() {
  if (_sealedCount > 0 && _agedAt - _sealedTime > _agedWith) {
    Drop(_sealedCount);
  } else {
    // The seal was too recent (or there was none): find what has fallen off the slow way, and
    // double the ring when nothing has.
    Drop(FallenCount());
    if (_count == _capacity) {
      const std::uint32_t capacity = _capacity * 2;
      auto grown = std::make_unique<Point[]>(capacity);
      const Point* points = ring();
      for (std::uint32_t i = 0; i < _count; ++i) grown[i] = points[(_first + i) & mask()];
      _grownRing = std::move(grown);
      _capacity = capacity;
      _first = 0;
    }
  }
  _sealedCount = _count;
  _sealedTime = _newestTime;
}

void TrailRenderer::LateUpdate() {
  // A point that fell off under an earlier `time` stays off.
  if (_time != _agedWith) {
    Drop(FallenCount());
    _agedWith = _time;
  }
  const float now = Time::time();
  _agedAt = now;
  _recordedNow = false;
  const bool empty = _count == 0 || now - _newestTime > _time;
  if (empty) Clear();
  if (!_emitting) return;
  const Vector3 position = transform()->position();
  // Vector3::Distance, spelled out so that it is inlined.
  const bool farEnough =
      empty || std::sqrt(Vector3::SqrMagnitude(_newestPosition - position)) >= _minVertexDistance;
  if (!farEnough) return;
  if (_count == _capacity) MakeRoom();
  ring()[(_first + _count) & mask()] = {position, now};
  ++_count;
  _recordedNow = true;
  _newestTime = now;
  _newestPosition = position;
}

}  // namespace engine
