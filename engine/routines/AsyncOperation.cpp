/*
 * Keeps listeners until completion, then runs each once.
 */
#include "engine/routines/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> listener) {
  if (_done) {
    listener();
    return;
  }
  _listeners.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
  if (_done) return;
  _done = true;
  std::vector<std::function<void()>> listeners;
  // `_done` is already set, so a listener added meanwhile runs at once and leaves this loop's list
  // alone.
  listeners.swap(_listeners);
  for (auto& listener : listeners) listener();
}

}  // namespace engine
