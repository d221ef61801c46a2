#pragma once

#include <algorithm>
#include <functional>
#include <memory>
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
    auto listeners = std::make_shared<List>(*_listeners);
    listeners->emplace_back(_next, std::move(listener));
    _listeners = std::move(listeners);
    return _next++;
  }
  void RemoveListener(int handle) {
    auto listeners = std::make_shared<List>(*_listeners);
    std::erase_if(*listeners, [handle](const auto& entry) { return entry.first == handle; });
    _listeners = std::move(listeners);
  }
  void RemoveAllListeners() { _listeners = std::make_shared<const List>(); }

  void Invoke(Args... args) {
    // The list as it stands now; a change meanwhile makes a new one, so nothing is copied here.
    std::shared_ptr<const List> listeners = _listeners;
    for (const auto& [handle, listener] : *listeners) {
      if (_listeners != listeners && !Present(handle)) continue;
      listener(args...);
    }
  }

 private:
  using List = std::vector<std::pair<int, Listener>>;

  bool Present(int handle) const {
    return std::any_of(_listeners->begin(), _listeners->end(), [handle](const auto& entry) { return entry.first == handle; });
  }

  std::shared_ptr<const List> _listeners = std::make_shared<const List>();
  int _next = 1;
};

}  // namespace engine
