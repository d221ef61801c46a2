#include "platform/backend/AuthenticatedFlag.h"

namespace platform {

int AuthenticatedFlag::Subscribe(Observer observer) {
  int handle = _nextHandle++;
  _observers.emplace(handle, observer);
  observer(_value);
  return handle;
}

void AuthenticatedFlag::Unsubscribe(int handle) { _observers.erase(handle); }

void AuthenticatedFlag::Set(bool value) {
  if (value == _value) return;
  _value = value;
  Notify();
}

void AuthenticatedFlag::Report() { Notify(); }

void AuthenticatedFlag::Clear() {
  _value = false;
  _observers.clear();
}

void AuthenticatedFlag::Notify() {
  // An observer may change the set of observers; walk a copy and skip the ones removed meanwhile.
  auto observers = _observers;
  bool value = _value;
  for (auto& [handle, observer] : observers) {
    if (_observers.count(handle)) observer(value);
  }
}

}  // namespace platform
