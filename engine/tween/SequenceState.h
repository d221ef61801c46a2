#pragma once

// The timeline of a sequence: tweens and callbacks placed at times within one run. Playing a run
// moves every item that the run's time has reached to its own time within it, in order of start,
// so an item that ends mid-frame leaves the rest of the frame to the next one. Engine code only.

#include <functional>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

class SequenceState final : public TweenState {
 public:
  // Sequences play their time straight unless given an ease.
  SequenceState() {
    ease = Ease::Linear;
    nests = true;
  }

  // The item is owned by the tween table; the sequence only orders it. Callers check that the
  // sequence has not started and that the tween may be nested.
  void Append(TweenState& tween);
  void Join(TweenState& tween);
  void Insert(double at, TweenState& tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(double at, std::function<void()> callback);

  std::vector<TweenState*> nested() const override;

  void Rewind() override;

 protected:
  void Begin() override {}
  void Render(double position, int loop, bool silent) override;

 private:
  struct Item {
    double start = 0.0;
    TweenState* tween = nullptr;
    std::function<void()> callback;
    // Passed in the direction the current run plays.
    bool done = false;

    double end() const { return start + (tween ? tween->length() : 0.0); }
  };

  void Place(double at, TweenState* tween, std::function<void()> callback);
  // Moves the items the time has reached, calling their callbacks.
  void PlayForward(double local);
  // Shows every started item at `local` without calling anything.
  void SeekAll(double local);
  void StartRun(int loop);

  std::vector<Item> _items;
  // Where Join puts the next item: the start of the last one placed.
  double _lastStart = 0.0;
  int _playedLoop = -1;
};

}  // namespace engine
