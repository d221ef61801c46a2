#pragma once

namespace platform {

// The A/B record of the publisher's tuning service (Ombrixdial), as Ombrixkit hands it to the game.
// Field names are those of the remote record, which is also the JSON form of "abtest.json".
struct ABTestRemoteConfigs {
  int ProgressionType = 0;
  bool OldVersion = false;
  bool NewLoading = true;
  bool SpeedAsFirstTower = false;
  bool FullFS = false;

  template <class V>
  void Visit(V& v) {
    v("ProgressionType", ProgressionType);
    v("OldVersion", OldVersion);
    v("NewLoading", NewLoading);
    v("SpeedAsFirstTower", SpeedAsFirstTower);
    v("FullFS", FullFS);
  }
};

}  // namespace platform
