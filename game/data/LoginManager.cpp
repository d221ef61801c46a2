/*
 * Takes the player from connecting to the first game scene. A successful login leads to the
 * config, then to the saved records unless the account is new, then to a wait for the remote
 * settings, and last to the scene change. Each step starts the next from its callback, and network
 * failures stop at a popup whose OK repeats the failed step. The status text and falling
 * decoration run alongside and do not hold the login up.
 */
#include "game/data/LoginManager.h"

#include <algorithm>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "game/app/SingletonMB.h"
#include "game/app/UINetworkError.h"
#include "game/config/ABTestManager.h"
#include "game/config/RemoteSettingsManager.h"
#include "game/data/NakamaLogin.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {
namespace {

constexpr float kStatusStepSeconds = 0.6f;

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Looks the manager up on each call, so the wait also covers one that appears later.
bool ABValuesArrived() {
  RemoteSettingsManager* settings = SingletonMB<RemoteSettingsManager>::Instance();
  return settings && settings->Inited();
}

void ShowNetworkError(const std::string& message, std::function<void()> onOk) {
  if (UINetworkError* popup = UINetworkError::Instance()) {
    popup->Show(message, std::move(onOk));
  } else {
    // Without a popup onOk is dropped, so nothing retries from here.
    engine::Debug::LogError("LoginManager: no UINetworkError loaded to show \"" + message + "\"");
  }
}

}  // namespace

void LoginManager::LoginObservable::operator()(bool authenticated) const {
  // An answer that comes when the manager is gone is ignored.
  if (LoginManager* login = _login.get()) login->OnAuthenticated(authenticated);
}

// Invoke finds the method by this name, so it must match the string in WaitForAnimationToEnd.
LoginManager::LoginManager() { RegisterMethod("StartGame", &LoginManager::StartGame); }

void LoginManager::Start() {
  _failCount = 0;
  if (references.versionText) references.versionText->SetText("v" + engine::Application::version());
  Connect();
  engine::Timing::RunCoroutine(AnimateStatus(), gameObject());
  DropDecoration();
}

void LoginManager::Connect() {
  NakamaLogin* login = SingletonMB<NakamaLogin>::Instance();
  if (!login) {
    engine::Debug::LogError("LoginManager: no NakamaLogin in the scene, the game cannot connect");
    return;
  }
  login->Connect(LoginObservable(*this));
}

void LoginManager::OnAuthenticated(bool authenticated) {
  // Later reports, good or bad, are ignored after the first success, so the records are not loaded
  // twice.
  if (_loggedIn) return;
  if (authenticated) {
    _loggedIn = true;
    OnLoginComplete();
  } else {
    OnLoginFailed();
  }
}

void LoginManager::OnLoginFailed() {
  ++_failCount;
  // Failures up to and including MAX_FAILED_REPORTS stay silent; the next one cancels the
  // connection attempt and shows the popup.
  if (_failCount <= MAX_FAILED_REPORTS) return;
  if (NakamaLogin* login = SingletonMB<NakamaLogin>::Instance()) login->CancelConnect();
  engine::Ref<LoginManager> self = this;
  // OK starts over: a new connection, with a fresh count of failures.
  ShowNetworkError("Internet connection not found! OnLoginFailed", [self] {
    if (!self) return;
    self->_failCount = 0;
    self->Connect();
  });
}

void LoginManager::OnLoginComplete() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("LoginManager: no NakamaPlayerData loaded, the records cannot be read");
    return;
  }
  engine::Ref<LoginManager> self = this;
  hub->LoadConfig(
      [self] {
        if (self) self->OnConfigLoaded();
      },
      [self] {
        if (!self) return;
        // Only the config is requested again; the connection is kept.
        ShowNetworkError("Internet connection not found! OnLoginComplete", [self] {
          if (self) self->OnLoginComplete();
        });
      });
}

void LoginManager::OnConfigLoaded() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  // A newly created account skips LoadAll, so its records keep their constructor values.
  if (hub->Server().created()) {
    hub->MarkNewAccount();
    OnRecordsReady();
    return;
  }
  engine::Ref<LoginManager> self = this;
  // A record whose reads keep failing holds the login on the network popup; OK reads it again.
  hub->LoadAll(
      [self] {
        if (self) self->OnRecordsReady();
      },
      [](std::function<void()> retry) { ShowNetworkError("Internet connection not found! OnLoginComplete", retry); });
}

void LoginManager::OnRecordsReady() {
  // Initialize must come before LoadGame, which leads to scenes that use the records.
  if (NakamaPlayerData* hub = NakamaPlayerData::Instance()) hub->Initialize();
  LoadGame();
}

void LoginManager::LoadGame() { StartCoroutine(WaitForABValues()); }

engine::Routine LoginManager::WaitForABValues() {
  if (LogsTheWait()) engine::Debug::Log(std::string("RS inited : ") + BoolText(ABValuesArrived()));
  // There is no time limit: the game scene waits until the settings report Inited.
  co_await engine::WaitUntil(ABValuesArrived);
  if (LogsTheWait()) engine::Debug::Log(std::string("RS inited end : ") + BoolText(ABValuesArrived()));
  WaitForAnimationToEnd();
}

void LoginManager::WaitForAnimationToEnd() { Invoke("StartGame", StartGameDelay()); }

float LoginManager::StartGameDelay() const { return std::min(0.0f, engine::Time::realtimeSinceStartup() - 3.0f); }

std::string LoginManager::NextScene() const {
  const ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  // Without an ABTestManager the choice is "HomeNew".
  return abTests && abTests->OldVersion() ? "Home" : "HomeNew";
}

void LoginManager::StartGame() {
  // A non-empty SceneAfterLogin overrides the A/B choice.
  std::string scene = SceneAfterLogin.empty() ? NextScene() : SceneAfterLogin;
  // The name is captured by copy, since the transition may call this after StartGame has returned.
  auto load = [scene] { engine::SceneManager::LoadScene(scene); };
  if (UITransition* transition = references.transition.get()) {
    transition->Show(load);
  } else {
    engine::Debug::LogError("LoginManager: no transition panel, loading " + scene + " at once");
    load();
  }
}

engine::Routine LoginManager::AnimateStatus() {
  for (int step = 0;; ++step) {
    // Steps 0 to 3 show "Loading" with 0 to 3 dots, and step 4 starts again with none.
    std::string status = "Loading" + std::string(static_cast<std::size_t>(step % 4), '.');
    for (const auto& text : references.loginStatusText) {
      if (text) text->SetText(status);
    }
    co_await engine::WaitForSeconds(kStatusStepSeconds);
  }
}

void LoginManager::DropDecoration() {
  for (std::size_t i = 0; i < references.letterRigidbodies.size(); ++i) {
    if (engine::Rigidbody* letter = references.letterRigidbodies[i].get()) {
      // The impulse grows with the index: letter 0 gets none, letter 2 between 2 and 6 upwards.
      letter->AddForce(engine::Vector3::up * engine::Random::Range(1.0f, 3.0f) * static_cast<float>(i),
                       engine::ForceMode::Impulse);
    }
  }
  engine::Rigidbody* ball = references.ballPrefab.get();
  if (!ball) return;
  int count = engine::Random::Range(5, 10);
  for (int i = 0; i < count; ++i) {
    engine::Vector3 position(engine::Random::Range(-10.0f, 10.0f),
                             40.0f + static_cast<float>(engine::Random::Range(0, 10)),
                             engine::Random::Range(-10.0f, 20.0f));
    engine::Rigidbody* copy = engine::Object::Instantiate(ball, position, engine::Quaternion::identity);
    // Activates the copy explicitly, so the ball it is cloned from can stay inactive in the scene.
    copy->gameObject()->SetActive(true);
    // The spin grows with the index too, so the first ball falls without any.
    copy->AddTorque(engine::Random::onUnitSphere() * engine::Random::Range(0.5f, 1.0f) * static_cast<float>(i),
                    engine::ForceMode::Impulse);
  }
}

}  // namespace brelmoss
