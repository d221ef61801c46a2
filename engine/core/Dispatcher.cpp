/*
 * Keeps a queue of posted work and a map of pollers, and RunFrameStart drains both: pollers first,
 * in handle order, then the queue. Work that a poller posts therefore still runs in the same frame
 * start.
 */
#include "engine/core/Dispatcher.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct DispatchState {
  std::vector<std::function<void()>> queue;
  // Replaced, never changed in place: a frame start walks the pollers it began with, and one
  // where nothing changed copies nothing.
  using Pollers = std::map<int, std::function<void()>>;
  std::shared_ptr<const Pollers> pollers = std::make_shared<const Pollers>();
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
  auto pollers = std::make_shared<DispatchState::Pollers>(*state.pollers);
  pollers->emplace(handle, std::move(poll));
  state.pollers = std::move(pollers);
  return handle;
}

void Dispatcher::RemovePoller(int handle) {
  DispatchState& state = State();
  auto pollers = std::make_shared<DispatchState::Pollers>(*state.pollers);
  pollers->erase(handle);
  state.pollers = std::move(pollers);
}

void Dispatcher::RunFrameStart() {
  DispatchState& state = State();
  std::shared_ptr<const DispatchState::Pollers> pollers = state.pollers;
  for (const auto& [handle, poll] : *pollers) {
    // The pointer compare settles the usual case; the lookup is needed only once a poller has
    // changed the map, and it skips one that an earlier poller removed.
    if (state.pollers == pollers || state.pollers->contains(handle)) poll();
  }
  std::vector<std::function<void()>> due;
  // Swapping empties the queue before any work runs, so a Post from inside the loop lands in the
  // next frame's queue and cannot disturb this iteration.
  due.swap(state.queue);
  for (auto& work : due) work();
}

// The handle counter keeps counting, so a handle from before the reset never matches a later
// poller.
void Dispatcher::Reset() {
  State().queue.clear();
  State().pollers = std::make_shared<const DispatchState::Pollers>();
}

}  // namespace engine
