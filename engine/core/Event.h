#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners called in the order they were added. A listener may add or remove listeners while
// the event runs: one removed then is not called, one added then waits for the next Invoke.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns a handle for RemoveListener.
  int AddListener(Listener listener) {
    _listeners.emplace_back(_next, std::move(listener));
    return _next++;
  }
  void RemoveListener(int handle) {
    std::erase_if(_listeners, [handle](const auto& entry) { return entry.first == handle; });
  }
  void RemoveAllListeners() { _listeners.clear(); }

  void Invoke(Args... args) {
    auto listeners = _listeners;
    for (auto& [handle, listener] : listeners) {
      bool present = std::any_of(_listeners.begin(), _listeners.end(),
                                 [handle = handle](const auto& entry) { return entry.first == handle; });
      if (present) listener(args...);
    }
  }

 private:
  std::vector<std::pair<int, Listener>> _listeners;
  int _next = 1;
};

}  // namespace engine
