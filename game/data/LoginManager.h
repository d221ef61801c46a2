#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "game/app/UITransition.h"

namespace brelmoss {

// The controller of a login scene: it connects to the backend with the device's account, reads the
// server config, loads the save records (or, for an account this login created, skips the load),
// fills in the new-player defaults, waits until the SDK has delivered the A/B values, plays the
// transition and loads the next scene. The twins below end in the builder and in the shop.
//
// The login acts on the authentication reports until the first success only: later reports (the
// flag changing after the scene was left) neither reload the records nor change scenes. After more
// than five failures the connection is stopped and a popup shown, whose OK starts the connection
// again with a fresh count.
class LoginManager : public engine::MonoBehaviour {
 public:
  // Failure reports tolerated before the popup: the report made on subscription and four retries.
  static constexpr int MAX_FAILED_REPORTS = 5;

  struct EditorReferences {
    // Texts showing the loading status.
    std::vector<engine::Ref<engine::Text>> loginStatusText;
    engine::Ref<engine::Text> versionText;
    engine::Ref<UITransition> transition;
    // The letters of the title.
    std::vector<engine::Ref<engine::Rigidbody>> letterRigidbodies;
    // Template of a decorative ball, switched off in the scene.
    engine::Ref<engine::Rigidbody> ballPrefab;
  };
  EditorReferences references;

  // Observer of the backend's authenticated flag: true completes the login, false counts a failure.
  class LoginObservable {
   public:
    explicit LoginObservable(LoginManager& login) : _login(&login) {}
    void operator()(bool authenticated) const;

   private:
    engine::Ref<LoginManager> _login;
  };

  LoginManager();

  // The flag reported true: reads the server config, then loads the records unless this login
  // created the account, runs Initialize and LoadGame. Also the OK of the config-error popup.
  void OnLoginComplete();
  // The flag reported false.
  void OnLoginFailed();
  // Waits for the A/B values, then WaitForAnimationToEnd.
  void LoadGame();
  // The button of a terms screen that the login no longer shows: it goes on as LoadGame does.
  void ShowTermsAndConditions() { LoadGame(); }
  // Runs StartGame on the next frame.
  void WaitForAnimationToEnd();
  // Plays the transition, then loads NextScene().
  void StartGame();

  // When set (the executable's --scene), the scene every login ends in, in place of the home scene.
  static inline std::string SceneAfterLogin;

  int failCount() const { return _failCount; }

 protected:
  void Start() override;

  // The scene StartGame loads: "Home" in the old variant, else "HomeNew".
  virtual std::string NextScene() const;
  // Whether the wait for the A/B values writes its two log lines.
  virtual bool LogsTheWait() const { return true; }
  // The delay of StartGame, never positive.
  virtual float StartGameDelay() const;

 private:
  void Connect();
  void OnAuthenticated(bool authenticated);
  void OnConfigLoaded();
  void OnRecordsReady();
  engine::Routine AnimateStatus();
  engine::Routine WaitForABValues();
  void DropDecoration();

  int _failCount = 0;
  // The first success has been acted on; later reports are ignored.
  bool _loggedIn = false;
};

// The builder's login: ends in "Builder", without the wait's log lines and without a delay.
class LoginManagerDebug : public LoginManager {
 protected:
  std::string NextScene() const override { return "Builder"; }
  bool LogsTheWait() const override { return false; }
  float StartGameDelay() const override { return 0.0f; }
};

// The shop's login: ends in "Shop".
class LoginManagerDebug2 : public LoginManagerDebug {
 protected:
  std::string NextScene() const override { return "Shop"; }
};

}  // namespace brelmoss
