#pragma once

#include "game/app/SingletonMB.h"
#include "platform/sdk/ABTestRemoteConfigs.h"

namespace brelmoss {

// How levels open: one after another, or along the designer's neighbour links.
enum class PROGRESSION_TYPE { LEVEL = 0, CONQUEST = 1 };

// Holder of the A/B values for the whole application: which variant runs and its options. Until the
// A/B record arrives they hold the values the scene gave the object (code defaults below). It
// survives scene loads from its wake on; a later copy is not destroyed.
class ABTestManager : public SingletonMB<ABTestManager> {
 public:
  // The local preference holding a developer's forced A/B test (0 to 3).
  static constexpr const char* ForceAbTestKey = "FORCE_ABTEST";

  PROGRESSION_TYPE ProgressionType() const { return _progressionType; }
  // Show the pre-match waiting room.
  bool NewLoading() const { return _newLoading; }
  // Run the old variant.
  bool OldVersion() const { return _oldVersion; }
  // "T_SPEED" is the default tower power.
  bool SpeedAsFirstTower() const { return _speedAsFirstTower; }
  // Show an interstitial advert before some scene changes.
  bool FullFS() const { return _fullFS; }

  // The scene's values, set before the record arrives.
  void SetProgressionType(PROGRESSION_TYPE value) { _progressionType = value; }
  void SetNewLoading(bool value) { _newLoading = value; }
  void SetOldVersion(bool value) { _oldVersion = value; }
  void SetSpeedAsFirstTower(bool value) { _speedAsFirstTower = value; }
  void SetFullFS(bool value) { _fullFS = value; }

  // Applies the A/B record, then a forced test stored in the preferences, then initialises the
  // purchase delegates (each registers with the store only in its own variant).
  void InitABTests(const platform::ABTestRemoteConfigs& configs);
  // Applies forced test 0 to 3; any other id changes nothing. fullFS is never forced.
  void SetForcedABTestValues(int id);
  // Stores the forced test and starts the game again from the scene at build index 0.
  void ForceAbTest(int id);

 protected:
  void Awake() override;

 private:
  PROGRESSION_TYPE _progressionType = PROGRESSION_TYPE::LEVEL;
  bool _newLoading = false;
  bool _oldVersion = false;
  bool _speedAsFirstTower = false;
  bool _fullFS = false;
};

}  // namespace brelmoss
