#pragma once

#include "game/app/SingletonMB.h"

namespace brelmoss {

// Waits for the SDK to end its start and hands the A/B record to the A/B manager; the login waits
// for Inited.
class RemoteSettingsManager : public SingletonMB<RemoteSettingsManager> {
 public:
  // The SDK has ended its start and the A/B values, if any came, are applied.
  bool Inited() const { return _inited; }

  // Applies the SDK's A/B record when it has one; sets Inited in every case.
  void OnOmbrixkitInitFinished();

 protected:
  void Start() override;
  void OnDestroySpecific() override;

 private:
  bool _inited = false;
  int _initListener = -1;
};

}  // namespace brelmoss
