#include "engine/ui/UIFrame.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {
namespace {

// After the physics step: pointer handlers see this frame's contacts.
constexpr int kEventOrder = 100;
// Before the window's drawing at the default order.
constexpr int kLayoutOrder = -100;

}  // namespace

void UIFrame::Install() {
  static const bool installed = [] {
    Engine::AddHook(
        EngineHook::Physics, [] { EventSystem::ProcessCurrent(); }, kEventOrder);
    Engine::AddHook(
        EngineHook::Draw,
        [] {
          Canvas::UpdateAllRects();
          LayoutGroup::CheckAllForChildChanges();
          LayoutRebuilder::RebuildPending();
        },
        kLayoutOrder);
    Engine::AddHook(EngineHook::Reset, [] { LayoutRebuilder::Reset(); });
    return true;
  }();
  (void)installed;
}

}  // namespace engine
