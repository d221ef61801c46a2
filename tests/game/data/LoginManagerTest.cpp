/*
 * Runs the login scenes frame by frame against an in-memory backend and checks which scene they
 * end in, what they read and write, and when the network popup appears. Each test usually sets the
 * backend's switches, starts the SDK, loads a login scene and then steps until a condition holds.
 * Restart resets the engine and the SDK but keeps the stored objects, so one test can play several
 * runs of the game. The A/B variant passed to the SDK chooses between the two home scenes.
 */
#include "game/data/LoginManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/app/SingletonMB.h"
#include "game/app/UINetworkError.h"
#include "game/config/ABTestManager.h"
#include "game/data/Migration.h"
#include "game/data/NakamaPlayerData.h"
#include "game/scenes/Scenes.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace brelmoss {
namespace {

using engine::SceneManager;

// The real login scenes over the in-memory backend, with a server config stored.
class LoginTest : public testing_support::PlayerDataFixture {
 protected:
  LoginTest() { Restart(); }
  ~LoginTest() override {
    backend.Disconnect();
    platform::Ombrixkit::Reset();
  }

  // A fresh start of the game on the same backend store, as a second run would be.
  void Restart() {
    backend.Disconnect();
    engine::Engine::Reset();
    platform::Ombrixkit::Reset();
    // Emptied so that call counts cover this run alone; the stored objects stay.
    backend.calls.clear();
    RegisterScenes(backend);
    // Stored only when absent, so that a second run finds the config and its version as the first
    // left them. The login cannot go on without a readable config, and "{}" reads as all defaults.
    if (!backend.objects.contains(ConfigObject())) {
      backend.Store(NakamaPlayerData::ConfigCollection, NakamaPlayerData::ConfigKey, "{}");
    }
  }

  static std::string ConfigObject() {
    return std::string(NakamaPlayerData::ConfigCollection) + "/" + NakamaPlayerData::ConfigKey;
  }
  static void StartSdk(const char* variant = "new") { platform::Ombrixkit::Start({variant}); }
  static void Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    Step();
  }
  static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
  static bool ReachScene(const std::string& scene, int maxFrames = 100) {
    return StepUntil([&] { return ActiveScene() == scene; }, maxFrames);
  }
  static LoginManager* Login() { return engine::Object::FindObjectOfType<LoginManager>(); }
  // Answers false while no popup exists yet, so it can be polled from the first frame.
  static bool PopupShown() {
    UINetworkError* popup = UINetworkError::Instance();
    return popup && popup->references.popupObject && popup->references.popupObject->activeSelf();
  }
  static std::string PopupMessage() { return UINetworkError::Instance()->references.messageText->text(); }

  // Counts reads in the collection of the player records; the config read is not among them. Each
  // comparison adds 0 or 1.
  int PlayerReads() const {
    int reads = 0;
    for (const std::string& call : backend.calls)
      reads += call.starts_with("read " + Storage().PlayerStorage.Collection);
    return reads;
  }
  int PlayerWrites() const {
    int writes = 0;
    for (const std::string& call : backend.calls) writes += call.starts_with("write ");
    return writes;
  }
};

// NakamaLogin follows the variant to HomeNew or Home. The builder and shop logins have fixed
// targets and do not log the wait for the A/B values.
TEST_F(LoginTest, EachLoginSceneEndsInItsTargetScene) {
  struct Case {
    const char* login;
    const char* variant;
    const char* target;
    bool logsTheWait;
  };
  const Case cases[] = {
      {"NakamaLogin", "new", "HomeNew", true},
      {"NakamaLogin", "old", "Home", true},
      {"NakamaLoginBuilder", "old", "Builder", false},
      {"NakamaLoginShop", "new", "Shop", false},
  };
  for (const Case& c : cases) {
    Restart();
    // Otherwise the lines logged by an earlier row would satisfy, or break, the checks of this
    // one.
    logs.Clear();
    StartSdk(c.variant);
    Load(c.login);
    EXPECT_TRUE(ReachScene(c.target)) << c.login << " " << c.variant << " is in " << ActiveScene();
    EXPECT_EQ(logs.ContainsLog("RS inited : True"), c.logsTheWait) << c.login;
    EXPECT_EQ(logs.ContainsLog("RS inited end : True"), c.logsTheWait) << c.login;
  }
}

TEST_F(LoginTest, CreatedAccountReadsNoRecordAndStoresAllNineWhichTheNextLoginLoadsUnchanged) {
  backend.accountIsNew = true;
  StartSdk();
  Load("NakamaLogin");
  ASSERT_TRUE(ReachScene("HomeNew"));
  // Further frames let writes that follow the scene change happen before they are counted.
  Step(5);
  EXPECT_EQ(PlayerReads(), 0);
  // The nine records, then the player record again: the home start stamps its last event time.
  EXPECT_EQ(PlayerWrites(), 10);
  EXPECT_EQ(backend.displayNameUpdates, std::vector<std::string>{"Player"});
  // A copy, since the second run goes on using the same store.
  const auto stored = backend.objects;

  Restart();
  backend.accountIsNew = false;
  StartSdk();
  Load("NakamaLogin");
  ASSERT_TRUE(ReachScene("HomeNew"));
  Step(5);
  EXPECT_EQ(PlayerReads(), 9);
  // Only the home start's stamp on the player record. That record is therefore skipped in the
  // comparison below.
  EXPECT_EQ(PlayerWrites(), 1);
  EXPECT_EQ(backend.objects.size(), stored.size());
  for (const auto& [name, object] : stored) {
    if (name == Object(Storage().PlayerStorage)) continue;
    EXPECT_EQ(backend.objects[name].value, object.value) << name;
    // The backend gives a new version on each write, so an equal version shows that the record was
    // not even rewritten with the same text.
    EXPECT_EQ(backend.objects[name].version, object.version) << name;
  }
  EXPECT_EQ(NakamaPlayerData::Instance()->Nickname, "Player");
}

TEST_F(LoginTest, FailedAuthenticationsBringThePopupAtTheSixthReportAndOkConnectsAgain) {
  // Each report of failure opens an attempt (the first comes on subscription, after the first
  // attempt has begun); `falseReports` reports come before the attempt that succeeds.
  struct Case {
    int falseReports;
    bool popup;
  };
  const Case cases[] = {{1, false}, {5, false}, {6, true}};
  for (const Case& c : cases) {
    Restart();
    // With one report the very first attempt has to succeed, so the switch is set before the scene
    // loads.
    backend.authenticationSucceeds = c.falseReports == 1;
    StartSdk();
    Load("NakamaLogin");
    ASSERT_EQ(Login()->failCount(), 1);
    // Stops one report short of the wanted number. For 5 it waits for count 4: the attempt then
    // under way is already decided and fails as the fifth, and the next one succeeds. For 6 it
    // waits for 5. For 1 the target is 0, already passed, so the wait ends on the authentication.
    ASSERT_TRUE(StepUntil(
        [&] { return Login()->failCount() == std::min(c.falseReports - 1, 5) || backend.authenticated(); }, 1000));
    if (!c.popup) {
      backend.authenticationSucceeds = true;
      ASSERT_TRUE(StepUntil([&] { return backend.authenticated(); }, 300)) << c.falseReports;
      EXPECT_EQ(Login()->failCount(), c.falseReports);
      EXPECT_TRUE(ReachScene("HomeNew")) << c.falseReports;
      EXPECT_FALSE(PopupShown()) << c.falseReports;
      continue;
    }
    EXPECT_FALSE(PopupShown());
    ASSERT_TRUE(StepUntil([&] { return Login()->failCount() == 6; }, 1000));
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupMessage(), "Internet connection not found! OnLoginFailed");
    EXPECT_FALSE(backend.started());
    // The sixth report stops the connection, so 200 more frames must bring no further attempt
    // until OK is pressed.
    const int attempts = backend.authentications;
    Step(200);
    EXPECT_EQ(backend.authentications, attempts);

    // OK starts the connection again, counting afresh.
    backend.authenticationSucceeds = true;
    UINetworkError::Instance()->CALLBACK_BUTTON_Ok();
    EXPECT_TRUE(backend.started());
    EXPECT_EQ(Login()->failCount(), 1);
    EXPECT_TRUE(ReachScene("HomeNew"));
  }
}

TEST_F(LoginTest, TheTermsButtonGoesOnAsTheEndOfTheLoginDoes) {
  // Offline: only the button can move the login on.
  backend.authenticationSucceeds = false;
  StartSdk();
  Load("NakamaLogin");
  Login()->ShowTermsAndConditions();
  EXPECT_TRUE(ReachScene("HomeNew"));
  EXPECT_TRUE(logs.ContainsLog("RS inited : "));
  EXPECT_TRUE(logs.ContainsLog("RS inited end : True"));
}

TEST_F(LoginTest, ServerConfigThatCannotBeReadShowsThePopupWhoseOkReadsItAgain) {
  // The fixture has stored a config, so it is taken away to make the read find nothing.
  backend.objects.erase(ConfigObject());
  StartSdk();
  Load("NakamaLogin");
  ASSERT_TRUE(StepUntil(PopupShown));
  EXPECT_EQ(PopupMessage(), "Internet connection not found! OnLoginComplete");
  // Without a press on OK the login neither reads again nor leaves its scene.
  Step(20);
  EXPECT_EQ(ActiveScene(), "NakamaLogin");
  EXPECT_EQ(backend.Count("read " + ConfigObject()), 1);

  UINetworkError::Instance()->CALLBACK_BUTTON_Ok();
  // The object is still missing, so the second read brings the popup back.
  ASSERT_TRUE(StepUntil(PopupShown));
  EXPECT_EQ(backend.Count("read " + ConfigObject()), 2);

  backend.Store(NakamaPlayerData::ConfigCollection, NakamaPlayerData::ConfigKey, R"({"OfflineStarRewardMax":60})");
  UINetworkError::Instance()->CALLBACK_BUTTON_Ok();
  EXPECT_TRUE(ReachScene("HomeNew"));
  EXPECT_EQ(NakamaPlayerData::Instance()->Config.OfflineStarRewardMax, 60);
}

TEST_F(LoginTest, RecordWhoseReadsKeepFailingShowsThePopupWhoseOkReadsAgainWithAFreshCount) {
  // A returning account reads its records; a new one would skip the failing read.
  backend.accountIsNew = false;
  const std::string ability = Object(Storage().AbilityStorage);
  backend.failReads.insert(ability);
  StartSdk();
  Load("NakamaLogin");
  ASSERT_TRUE(StepUntil(PopupShown, 300));
  EXPECT_EQ(PopupMessage(), "Internet connection not found! OnLoginComplete");
  // Five failed reads of one record bring the popup, and the reading then rests until OK.
  EXPECT_EQ(backend.Count("read " + ability), 5);
  Step(100);
  EXPECT_EQ(backend.Count("read " + ability), 5);
  EXPECT_EQ(ActiveScene(), "NakamaLogin");

  // OK reads again, and five more failures bring the popup back.
  UINetworkError::Instance()->CALLBACK_BUTTON_Ok();
  ASSERT_TRUE(StepUntil([&] { return backend.Count("read " + ability) == 10; }, 300));
  ASSERT_TRUE(StepUntil(PopupShown, 30));
  // Nothing may be written while the records are only partly loaded.
  EXPECT_EQ(PlayerWrites(), 0);

  backend.failReads.clear();
  UINetworkError::Instance()->CALLBACK_BUTTON_Ok();
  EXPECT_TRUE(ReachScene("HomeNew"));
  // The building record is last in the load chain, so a single read of it shows that the repeated
  // starts left no second chain running.
  EXPECT_EQ(backend.Count("read " + Object(Storage().BuildingStorage)), 1);
}

TEST_F(LoginTest, LoginActsOnItsFirstSuccessOnly) {
  StartSdk();
  Load("NakamaLogin");
  // Lets the test hand reports to the login directly, beside those of the backend.
  LoginManager::LoginObservable observer(*Login());
  // Once the config has been read, the login has acted on its first success.
  ASSERT_TRUE(StepUntil([&] { return backend.Count("read " + ConfigObject()) == 1; }));
  // The second success must not read the config again, and the late failure must not raise the
  // count above 1.
  observer(true);
  observer(false);
  EXPECT_EQ(Login()->failCount(), 1);
  ASSERT_TRUE(ReachScene("HomeNew"));
  const std::size_t calls = backend.calls.size();

  // The login is gone with its scene: a report to it reloads nothing and changes no scene.
  observer(true);
  Step(30);
  EXPECT_EQ(backend.Count("read " + ConfigObject()), 1);
  EXPECT_EQ(backend.calls.size(), calls);
  EXPECT_EQ(ActiveScene(), "HomeNew");
}

TEST_F(LoginTest, EntrySceneLoadedAgainKeepsTheSharedConnectionThroughLaterSceneChanges) {
  StartSdk();
  Load("NakamaLogin");
  ASSERT_TRUE(ReachScene("HomeNew"));

  // A forced A/B test loads the entry scene again: a second login, its own NakamaLogin copy.
  SingletonMB<ABTestManager>::Instance()->ForceAbTest(1);
  Step();
  ASSERT_EQ(ActiveScene(), "NakamaLogin");
  ASSERT_TRUE(ReachScene("Home"));
  Load("Shop");
  Step(3);
  EXPECT_TRUE(backend.started());
  EXPECT_TRUE(backend.authenticated());

  // Taken before the change, so the one extra write proves that the hub's save loop still runs and
  // still reaches the backend after the scene changes.
  const int writes = PlayerWrites();
  NakamaPlayerData::Instance()->CurrencySaveState.State.Currency = 12;
  NakamaPlayerData::Instance()->CurrencySaveState.SetDirty();
  Step(3);
  EXPECT_EQ(PlayerWrites(), writes + 1);
  EXPECT_EQ(StoredRecord(Storage().CurrencyStorage), R"({"Currency":12,"HardCurrency":0,"MoneyToLoad":0})");
}

TEST_F(LoginTest, LoginWaitsForTheABValuesAndLogsWhetherTheyHadArrived) {
  struct Case {
    bool sdkFirst;
    const char* firstLine;
  };
  const Case cases[] = {{true, "RS inited : True"}, {false, "RS inited : False"}};
  for (const Case& c : cases) {
    Restart();
    logs.Clear();
    if (c.sdkFirst) StartSdk();
    Load("NakamaLogin");
    // Only the start of the line is awaited, since its ending differs between the rows.
    ASSERT_TRUE(StepUntil([&] { return logs.ContainsLog("RS inited : "); }));
    EXPECT_TRUE(logs.ContainsLog(c.firstLine));
    if (!c.sdkFirst) {
      // Fifty frames without the SDK must not get past the login; starting it is what releases the
      // wait.
      Step(50);
      EXPECT_EQ(ActiveScene(), "NakamaLogin");
      StartSdk();
    }
    EXPECT_TRUE(ReachScene("HomeNew"));
    EXPECT_TRUE(logs.ContainsLog("RS inited end : True"));
  }
}

TEST_F(LoginTest, LoadingScreenAnimatesItsStatusAndShowsTheVersion) {
  engine::Application::SetVersion("1.2");
  // The SDK is not started, so the login stays on its loading screen while the text is watched.
  Load("NakamaLogin");
  engine::Text* status = Login()->references.loginStatusText.front().get();
  std::vector<std::string> seen{status->text()};
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // Only changes are kept, so the list shows the cycle of texts and not how many frames each one
    // lasts.
    if (status->text() != seen.back()) seen.push_back(status->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
  EXPECT_EQ(Login()->references.versionText->text(), "v1.2");

  int balls = 0;
  for (engine::GameObject* object : engine::Object::FindObjectsOfType<engine::GameObject>())
    balls += object->name() == "Ball(Clone)";
  // The number of balls is not fixed, so a range is checked.
  EXPECT_GE(balls, 5);
  EXPECT_LE(balls, 9);
}

TEST_F(LoginTest, ContentSceneStartedColdGoesToItsLoginFirst) {
  struct Case {
    const char* scene;
    const char* login;
  };
  const Case cases[] = {{"Home", "NakamaLogin"},
                        {"HomeNew", "NakamaLogin"},
                        {"Builder", "NakamaLoginBuilder"},
                        {"Shop", "NakamaLoginShop"}};
  for (const Case& c : cases) {
    // Drops the connection made by an earlier row, without which a content scene has to send the
    // player to its login.
    Restart();
    Load(c.scene);
    Step();
    EXPECT_EQ(ActiveScene(), c.login) << c.scene;
  }

  // Once a login has connected, the content scenes stay.
  Restart();
  StartSdk();
  Load("NakamaLoginBuilder");
  ASSERT_TRUE(ReachScene("Builder"));
  Load("Shop");
  Step(3);
  EXPECT_EQ(ActiveScene(), "Shop");
}

TEST_F(LoginTest, MigrationTurnsTheFirstLaunchMarkIntoTheLaunchCount) {
  engine::PlayerPrefs::SetString(Migration::FirstLaunchKey, "1");
  engine::GameObject::Create("Migration")->AddComponent<Migration>();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Migration::FirstLaunchKey));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(platform::Ombrixkit::AppLaunchCountKey), 2);

  // The first run removed the mark, so a second migration finds nothing to convert and must leave
  // the count of 7 alone.
  engine::PlayerPrefs::SetInt(platform::Ombrixkit::AppLaunchCountKey, 7);
  engine::GameObject::Create("Migration")->AddComponent<Migration>();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(platform::Ombrixkit::AppLaunchCountKey), 7);
}

}  // namespace
}  // namespace brelmoss
