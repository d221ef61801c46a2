#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FetchLines.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The least s with sqrt(s) >= distance. The square root rounds correctly, so it never decreases
// as s grows and the steps that pass form a range from here up; distance * distance lies within
// a few representable values of where that range begins. NaN for a NaN distance, which no step
// reaches; 0 for a distance of 0 or less, which every step reaches.
float LeastSquaredStep(float distance) {
  if (std::isnan(distance)) return distance;
  if (distance <= 0.0f) return 0.0f;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  float least = distance * distance;
  while (least > 0.0f && std::sqrt(std::nextafter(least, 0.0f)) >= distance) least = std::nextafter(least, 0.0f);
  while (std::sqrt(least) < distance) least = std::nextafter(least, kInfinity);
  return least;
}

constexpr float kDefaultMinVertexDistance = 0.1f;

}  // namespace

TrailRenderer::TrailRenderer() { SetMinVertexDistance(kDefaultMinVertexDistance); }

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      _time(other._time),
      _minSquaredStep(other._minSquaredStep),
      _emitting(other._emitting),
      _minVertexDistance(other._minVertexDistance),
      _startWidth(other._startWidth),
      _endWidth(other._endWidth),
      _startColor(other._startColor),
      _endColor(other._endColor) {}

void TrailRenderer::SetMinVertexDistance(float distance) {
  _minVertexDistance = distance;
  _minSquaredStep = LeastSquaredStep(distance);
}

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

void TrailRenderer::DropSealed() {
  Drop(_sealedCount);
  _sealedCount = _count;
  _sealedTime = _newest.time;
}

void TrailRenderer::MakeRoom() {
  if (SealHasFallen(_agedAt)) {
    DropSealed();
    return;
  }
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
  _sealedCount = _count;
  _sealedTime = _newest.time;
}

// Each field is written once at most: a thousand trails' stores wait in line for their lines.
inline bool TrailRenderer::AgeTo(float now) {
  _agedAt = now;
  const bool empty = _count == 0 || now - _newest.time > _time;
  if (empty && _count > 0) Clear();
  return empty;
}

inline bool TrailRenderer::Records(const Point& point, bool empty) {
  // Vector3::Distance(newest, position) >= minVertexDistance, to the last bit.
  const bool record = empty || Vector3::SqrMagnitude(_newest.position - point.position) >= _minSquaredStep;
  _recordedNow = record;
  return record;
}

inline void TrailRenderer::Store(const Point& point) {
  ring()[(_first + _count) & mask()] = point;
  ++_count;
  _newest = point;
}

void TrailRenderer::LateUpdate() {
  // Most frames take the first branch, which calls nothing and so needs no stack of its own.
  const Transform& transform = *this->transform();
  const float now = Time::time();
  if (_time == _agedWith && _emitting && !transform.parent() && (_count < _capacity || SealHasFallen(now))) {
    // The slot a new point goes to, asked for before the wait on the object's position.
    FetchLines(&ring()[(_first + _count) & mask()], sizeof(Point));
    const bool empty = AgeTo(now);
    const Point point{transform.localPosition(), now};
    if (!Records(point, empty)) return;
    if (_count == _capacity) DropSealed();
    Store(point);
  } else {
    LateUpdateInFull();
  }
}

void TrailRenderer::LateUpdateInFull() {
  // A point that fell off under an earlier `time` stays off.
  if (_time != _agedWith) {
    Drop(FallenCount());
    _agedWith = _time;
  }
  const bool empty = AgeTo(Time::time());
  if (!_emitting) {
    _recordedNow = false;
    return;
  }
  const Point point{transform()->position(), _agedAt};
  if (!Records(point, empty)) return;
  if (_count == _capacity) MakeRoom();
  Store(point);
}

}  // namespace engine
