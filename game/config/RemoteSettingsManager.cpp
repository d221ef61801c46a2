/*
 * Subscribes to the end of the SDK's start and then hands the A/B record to ABTestManager. The
 * flag behind Inited() is set last, so a caller that waits for it runs after the hand-over.
 */
#include "game/config/RemoteSettingsManager.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "game/config/ABTestManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

void RemoteSettingsManager::Start() {
  engine::Ref<RemoteSettingsManager> self = this;
  _initListener = platform::Ombrixkit::AddInitFinishedListener([self] {
    if (self) self->OnOmbrixkitInitFinished();
  });
  engine::Debug::Log("RS CONFIG start");
}

void RemoteSettingsManager::OnDestroySpecific() {
  if (_initListener >= 0) platform::Ombrixkit::RemoveInitFinishedListener(_initListener);
}

void RemoteSettingsManager::OnOmbrixkitInitFinished() {
  // Back to -1, so OnDestroySpecific does not try to remove a listener that has already run.
  _initListener = -1;
  if (std::optional<platform::ABTestRemoteConfigs> record = platform::Ombrixkit::GetABTestRemoteConfigs()) {
    if (ABTestManager* abTests = SingletonMB<ABTestManager>::Instance()) {
      abTests->InitABTests(*record);
    } else {
      engine::Debug::LogError("RemoteSettingsManager: no ABTestManager loaded, the A/B record is not applied");
    }
  }
  _inited = true;
}

}  // namespace brelmoss
