#include "engine/core/Dispatcher.h"

#include <map>
#include <vector>

namespace engine {
namespace {

struct DispatchState {
  std::vector<std::function<void()>> queue;
  std::map<int, std::function<void()>> pollers;
  int nextHandle = 1;
};

DispatchState& State() {
  static DispatchState state;
  return state;
}

}  // namespace

void Dispatcher::Post(std::function<void()> work) { State().queue.push_back(std::move(work)); }

int Dispatcher::AddPoller(std::function<void()> poll) {
  DispatchState& state = State();
  int handle = state.nextHandle++;
  state.pollers.emplace(handle, std::move(poll));
  return handle;
}

void Dispatcher::RemovePoller(int handle) { State().pollers.erase(handle); }

void Dispatcher::RunFrameStart() {
  DispatchState& state = State();
  // Pollers may add or remove pollers; walk a copy.
  auto pollers = state.pollers;
  for (auto& [handle, poll] : pollers) {
    if (state.pollers.count(handle)) poll();
  }
  std::vector<std::function<void()>> due;
  due.swap(state.queue);
  for (auto& work : due) work();
}

void Dispatcher::Reset() {
  State().queue.clear();
  State().pollers.clear();
}

}  // namespace engine
