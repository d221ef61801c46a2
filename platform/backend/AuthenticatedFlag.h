#pragma once

#include <functional>
#include <map>

namespace platform {

// The backend's authenticated flag: an observer hears the current value the moment it subscribes,
// then every change. An observer may subscribe, unsubscribe or clear the flag while it is called.
class AuthenticatedFlag {
 public:
  using Observer = std::function<void(bool authenticated)>;

  bool value() const { return _value; }

  // Calls `observer` with the current value before returning. Returns a handle for Unsubscribe.
  int Subscribe(Observer observer);
  void Unsubscribe(int handle);

  // Reports to every observer when the value changes.
  void Set(bool value);
  // Reports the current value to every observer even though it did not change.
  void Report();
  // Back to false without a report, and every observer dropped.
  void Clear();

 private:
  void Notify();

  bool _value = false;
  std::map<int, Observer> _observers;
  int _nextHandle = 1;
};

}  // namespace platform
