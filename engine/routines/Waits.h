#pragma once

#include <functional>
#include <utility>

namespace engine {

// What a routine can wait for, with co_await or co_yield alike. `co_yield nullptr` is the same as
// `co_await NextFrame{}`.

// Resumes in the next frame's routine phase.
struct NextFrame {};

// Scaled time: resumes in the first frame whose time is at least `seconds` past the wait's start,
// never in the frame that started it.
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds_) : seconds(seconds_) {}
  float seconds;
};

// As WaitForSeconds, on unscaled time.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float seconds_) : seconds(seconds_) {}
  float seconds;
};

// Goes on at once if the predicate already holds; otherwise checks it once a frame from the next.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> predicate_) : predicate(std::move(predicate_)) {}
  std::function<bool()> predicate;
};

// Waits as long as the predicate holds, checked like WaitUntil.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> predicate_) : predicate(std::move(predicate_)) {}
  std::function<bool()> predicate;
};

// Resumes at the end of this frame, after drawing and before deferred destruction; awaited outside
// a frame (or during the end of a frame), at the end of the next one.
struct WaitForEndOfFrame {};

}  // namespace engine
