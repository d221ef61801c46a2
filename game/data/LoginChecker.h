#pragma once

#include "engine/core/MonoBehaviour.h"

namespace brelmoss {

// On a content scene: a scene opened before any login has connected (no NakamaLogin loaded) sends
// the player to its login scene first. The twins send to the builder's and the shop's login.
class LoginChecker : public engine::MonoBehaviour {
 protected:
  void Awake() override;
  // The login scene to load.
  virtual const char* LoginScene() const { return "NakamaLogin"; }
};

class LoginCheckerDebug : public LoginChecker {
 protected:
  const char* LoginScene() const override { return "NakamaLoginBuilder"; }
};

class LoginCheckerDebug2 : public LoginChecker {
 protected:
  const char* LoginScene() const override { return "NakamaLoginShop"; }
};

}  // namespace brelmoss
