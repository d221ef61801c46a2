/*
 * Keeps items sorted by start time and turns the sequence's position into a local time for each.
 * Building calls go through Place or shift the times directly, growing the duration at which the
 * next Append starts. Render then either plays forward, firing each callback once per run, or
 * seeks, which only shows values; StartRun clears the done flags between runs.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <utility>

namespace engine {

void SequenceState::Place(double at, TweenState* tween, std::function<void()> callback) {
  Item item;
  item.start = at;
  item.tween = tween;
  item.callback = std::move(callback);
  // Lands after items with the same start, so ties play in the order they were placed.
  auto after = std::upper_bound(_items.begin(), _items.end(), at,
                                [](double start, const Item& other) { return start < other.start; });
  _duration = std::max(_duration, item.end());
  _lastStart = at;
  _items.insert(after, std::move(item));
}

void SequenceState::Append(TweenState& tween) { Place(_duration, &tween, {}); }

void SequenceState::Join(TweenState& tween) { Place(_lastStart, &tween, {}); }

void SequenceState::Insert(double at, TweenState& tween) { Place(std::max(0.0, at), &tween, {}); }

void SequenceState::AppendInterval(double seconds) {
  // Taken before the duration grows: after 2 s of items and an interval of 1 s, Join starts at 2
  // and Append at 3.
  _lastStart = _duration;
  _duration += std::max(0.0, seconds);
}

void SequenceState::PrependInterval(double seconds) {
  seconds = std::max(0.0, seconds);
  for (Item& item : _items) item.start += seconds;
  _duration += seconds;
  _lastStart += seconds;
}

void SequenceState::AppendCallback(std::function<void()> callback) { Place(_duration, nullptr, std::move(callback)); }

void SequenceState::InsertCallback(double at, std::function<void()> callback) {
  Place(std::max(0.0, at), nullptr, std::move(callback));
}

std::vector<TweenState*> SequenceState::nested() const {
  std::vector<TweenState*> out;
  for (const Item& item : _items) {
    if (item.tween) out.push_back(item.tween);
  }
  return out;
}

void SequenceState::Rewind() {
  TweenState::Rewind();
  _playedLoop = -1;
  for (Item& item : _items) {
    item.done = false;
    if (item.tween) item.tween->Rewind();
  }
}

void SequenceState::Render(double position, int loop, bool silent) {
  // The clamp holds an ease that overshoots within the run.
  double local = std::clamp(_duration * Progress(position, loop), 0.0, _duration);
  if (silent) {
    SeekAll(local);
    return;
  }
  if (loop != _playedLoop) StartRun(loop);
  // A backward yoyo run only shows the items; callbacks belong to forward time.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) {
    SeekAll(local);
  } else {
    PlayForward(local);
  }
}

void SequenceState::StartRun(int loop) {
  bool again = _playedLoop >= 0;
  _playedLoop = loop;
  if (!again) return;
  // Restarting: every item back to its start, the latest first, so that where two items drive
  // the same value the earliest one's start shows.
  if (loopType != LoopType::Yoyo) SeekAll(0.0);
  for (Item& item : _items) {
    item.done = false;
    if (item.tween) item.tween->Rewind();
  }
}

void SequenceState::PlayForward(double local) {
  for (Item& item : _items) {
    if (item.done) continue;
    // The items are sorted, so nothing further on is due either. Done items are skipped rather
    // than ending the loop, since a long item may still be playing after a later, shorter one has
    // finished.
    if (item.start > local + kTimeEpsilon) break;
    double time = std::max(0.0, local - item.start);
    if (item.tween) {
      double itemLength = item.tween->length();
      if (time + kTimeEpsilon >= itemLength) {
        item.done = true;
        // An item at 1 lasting 2 gets 1.5 at local 2.5, and exactly 2 at local 3.2.
        time = itemLength;
      }
      item.tween->Goto(time);
    } else {
      item.done = true;
      if (item.callback) item.callback();
    }
    // The tween or callback just run may have ended this sequence.
    if (ended()) return;
  }
}

void SequenceState::SeekAll(double local) {
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    if (item->tween && item->start > local) item->tween->Seek(0.0);
  }
  // Goes in start order, so the latest started item wins a shared value.
  for (Item& item : _items) {
    if (item.tween && item.start <= local) item.tween->Seek(local - item.start);
  }
}

}  // namespace engine
