#pragma once

// A ribbon behind a moving object. After each frame's updates, while emitting, it records its
// object's world position whenever that has moved at least minVertexDistance from the last
// recorded point; points older than `time` seconds (scaled) fall off the tail. The window draws
// the recorded points, oldest first, then the object's current position; width and colour run
// from the start values at the head (the object) to the end values at the tail.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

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

  // The recorded points, oldest first: a window on the ring they are kept in, good until the
  // trail's next LateUpdate or Clear.
  class Points {
   public:
    class Iterator {
     public:
      using iterator_category = std::bidirectional_iterator_tag;
      using value_type = Point;
      using difference_type = std::ptrdiff_t;
      using pointer = const Point*;
      using reference = const Point&;

      Iterator() = default;
      reference operator*() const { return _ring[_index & _mask]; }
      pointer operator->() const { return &**this; }
      Iterator& operator++() {
        ++_index;
        return *this;
      }
      Iterator operator++(int) {
        Iterator was = *this;
        ++_index;
        return was;
      }
      Iterator& operator--() {
        --_index;
        return *this;
      }
      Iterator operator--(int) {
        Iterator was = *this;
        --_index;
        return was;
      }
      bool operator==(const Iterator& other) const { return _index == other._index; }

     private:
      friend class Points;
      Iterator(const Point* ring, std::uint32_t mask, std::uint32_t index) : _ring(ring), _mask(mask), _index(index) {}

      const Point* _ring = nullptr;
      std::uint32_t _mask = 0;
      std::uint32_t _index = 0;
    };

    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    const Point& operator[](std::size_t i) const { return _ring[(_first + i) & _mask]; }
    const Point& front() const { return (*this)[0]; }
    const Point& back() const { return (*this)[_count - 1]; }
    Iterator begin() const { return {_ring, _mask, _first}; }
    Iterator end() const { return {_ring, _mask, _first + _count}; }
    std::reverse_iterator<Iterator> rbegin() const { return std::reverse_iterator<Iterator>(end()); }
    std::reverse_iterator<Iterator> rend() const { return std::reverse_iterator<Iterator>(begin()); }

   private:
    friend class TrailRenderer;
    Points(const Point* ring, std::uint32_t mask, std::uint32_t first, std::uint32_t count)
        : _ring(ring), _mask(mask), _first(first), _count(count) {}

    const Point* _ring;
    std::uint32_t _mask;
    std::uint32_t _first;
    std::uint32_t _count;
  };

  TrailRenderer();
  // A copy (a clone of the object) takes the settings but none of the recorded points.
  TrailRenderer(const TrailRenderer& other);

  // Forgets every recorded point, so an object that jumps leaves no streak behind.
  void Clear() {
    _first = 0;
    _count = 0;
    _sealedCount = 0;
    _recordedNow = false;
  }
  // Oldest first, as of the last LateUpdate.
  Points points() const;
  int positionCount() const { return static_cast<int>(points().size()); }

  float time() const { return _time; }
  void SetTime(float seconds) { _time = seconds; }
  bool emitting() const { return _emitting; }
  void SetEmitting(bool emitting) { _emitting = emitting; }
  float minVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float distance);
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
  // Slots for a ring of this many points sit inside the component: a trail of under half a
  // second at 60 frames a second never needs more, and a point stored beside the fields a frame
  // reads costs far less than one stored in a buffer elsewhere on the heap.
  static constexpr std::uint32_t kInlineCapacity = 32;

  const Point* ring() const { return _capacity == kInlineCapacity ? _inlineRing : _grownRing.get(); }
  Point* ring() { return _capacity == kInlineCapacity ? _inlineRing : _grownRing.get(); }
  std::uint32_t mask() const { return _capacity - 1; }
  // How many of the oldest points had fallen off by the last LateUpdate.
  std::uint32_t FallenCount() const;
  // Forgets the `count` oldest points.
  void Drop(std::uint32_t count);
  // Whether the points sealed at the last full ring have all fallen off by `now`.
  bool SealHasFallen(float now) const { return _sealedCount > 0 && now - _sealedTime > _time; }
  // Frees the sealed points' slots and seals the points left.
  void DropSealed();
  // Frees the slot the next point goes to in a full ring, and seals the points it then holds.
  void MakeRoom();
  // The frame's start: ages the points to `now`, forgetting them all once the newest has fallen
  // off; true when there are none left.
  bool AgeTo(float now);
  // Whether `point` is to be recorded: the trail is empty or it is far enough from the newest.
  bool Records(const Point& point, bool empty);
  // Stores `point` as the newest, in a ring with room for it.
  void Store(const Point& point);
  // LateUpdate for a frame with a new `time`, a parent to place the object, no emitting or a
  // full ring the seal cannot free.
  void LateUpdateInFull();

  // Everything a frame reads and writes comes first, together, so that a LateUpdate reads one line
  // of the component besides the one the late-update walk reads, and writes the slot it records
  // into (a match has a thousand trails). The points live in a ring: those that fall off are only
  // hidden (points() finds where the live ones begin) and give up their slots when the ring is
  // full or `time` changes, so a moving trail neither reads its tail nor moves its points.
  // The oldest point's slot, the points held (live or fallen) and the ring's size, a power of two.
  std::uint32_t _first = 0;
  std::uint32_t _count = 0;
  std::uint32_t _capacity = kInlineCapacity;
  // The oldest `_sealedCount` points were all recorded by `_sealedTime`: once that has fallen off,
  // so have they, and a full ring frees their slots without reading any of them.
  std::uint32_t _sealedCount = 0;
  float _sealedTime = 0.0f;
  // A copy of the newest point while there are points, so a frame reads only this component.
  Point _newest;
  // What points() measures ages against: the last LateUpdate's time and the `time` it used, and
  // whether that LateUpdate recorded the newest point, which is never old in its own frame.
  float _agedAt = 0.0f;
  float _agedWith = 5.0f;
  float _time = 5.0f;
  // The least squared step whose square root reaches minVertexDistance: the same test as the
  // distance itself, without a square root on the way from reading the position to deciding.
  float _minSquaredStep = 0.0f;
  bool _recordedNow = false;
  bool _emitting = true;
  Point _inlineRing[kInlineCapacity];
  float _minVertexDistance = 0.0f;
  // The ring once the trail has outgrown the inline slots.
  std::unique_ptr<Point[]> _grownRing;
  float _startWidth = 1.0f;
  float _endWidth = 1.0f;
  Color _startColor = Color::white;
  Color _endColor = Color::white;
};

}  // namespace engine
