#pragma once

#include <functional>
#include <vector>

namespace engine {

// Work that finishes later, on the main thread: a web request, a load. A routine awaits it with
// `co_await operation` (a std::shared_ptr to it) and goes on in the routine phase of the frame in
// which it is done, or at once if it already is.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return _done; }
  // In [0, 1]; 1 once done.
  float progress() const { return _done ? 1.0f : _progress; }

  // Runs `listener` when the operation completes, or at once if it has.
  void OnCompleted(std::function<void()> listener);

  // For the operation's owner, on the main thread (from a Dispatcher completion, say).
  void SetProgress(float progress) { _progress = progress; }
  // Marks the operation done and runs the completion listeners; a second call does nothing.
  void Complete();

 private:
  bool _done = false;
  float _progress = 0.0f;
  std::vector<std::function<void()>> _listeners;
};

}  // namespace engine
