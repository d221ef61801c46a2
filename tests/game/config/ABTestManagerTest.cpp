/*
 * Checks how an A/B test record from the SDK turns into the option values an ABTestManager
 * reports, and how a test id stored in PlayerPrefs overrides them. Most tests build a manager with
 * known scene values, hand it a record through InitABTests or a started Ombrixkit, and compare the
 * result with a Values snapshot. The others follow the side effects: the purchase delegate, the
 * start of the remote settings and the scene reload. Ombrixkit, PlayerPrefs and the engine are
 * process-wide state, so the fixture resets them between tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/config/ABTestManager.h"
#include "game/config/RemoteSettingsManager.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchaseManager.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::ABTestManager;
using brelmoss::PROGRESSION_TYPE;
using brelmoss::RemoteSettingsManager;
using engine::GameObject;
using platform::ABTestRemoteConfigs;
using platform::Ombrixkit;

// A snapshot of the five options, so that one comparison also catches an option that changed when
// it should have stayed.
struct Values {
  PROGRESSION_TYPE progressionType;
  bool oldVersion;
  bool newLoading;
  bool speedAsFirstTower;
  bool fullFS;

  bool operator==(const Values&) const = default;
};

// GoogleTest picks this up to print both sides of a failed EXPECT_EQ; without it the failure would
// show raw bytes.
std::ostream& operator<<(std::ostream& out, const Values& v) {
  return out << "{type " << static_cast<int>(v.progressionType) << ", old " << v.oldVersion << ", loading "
             << v.newLoading << ", speed " << v.speedAsFirstTower << ", fullFS " << v.fullFS << "}";
}

// Aggregate initialisation goes by position. Four of the members are bools, so reordering Values
// without this line would compile and mix up the options.
Values Read(const ABTestManager& ab) {
  return {ab.ProgressionType(), ab.OldVersion(), ab.NewLoading(), ab.SpeedAsFirstTower(), ab.FullFS()};
}

// The bools come in the same order as in Values, but the type is last here and first there.
ABTestRemoteConfigs Record(bool oldVersion, bool newLoading, bool speed, bool fullFS, int type = 0) {
  ABTestRemoteConfigs record;
  record.ProgressionType = type;
  record.OldVersion = oldVersion;
  record.NewLoading = newLoading;
  record.SpeedAsFirstTower = speed;
  record.FullFS = fullFS;
  return record;
}

constexpr PROGRESSION_TYPE LEVEL = PROGRESSION_TYPE::LEVEL;
constexpr PROGRESSION_TYPE CONQUEST = PROGRESSION_TYPE::CONQUEST;

class ABTestManagerTest : public testing_support::EngineTest {
 protected:
  // Clears before the test as well as after it: a forced test id left in PlayerPrefs by another
  // suite would override the records used here.
  ABTestManagerTest() {
    Ombrixkit::Reset();
    engine::PlayerPrefs::DeleteAll();
  }
  ~ABTestManagerTest() override {
    engine::Engine::Reset();
    Ombrixkit::Reset();
    engine::PlayerPrefs::DeleteAll();
  }

  // The manager with the scene's values: conquest progression, and the new variant's options on.
  static ABTestManager* MakeManager() {
    // Speed and fullFS are switched on here, while a bare component has them off. That difference
    // lets a test tell an option that was kept from one that was never set.
    auto* ab = GameObject::Create("ABTestManager")->AddComponent<ABTestManager>();
    ab->SetProgressionType(CONQUEST);
    ab->SetNewLoading(true);
    ab->SetSpeedAsFirstTower(true);
    ab->SetFullFS(true);
    return ab;
  }
  // Applying a record registers a purchase delegate and logs an error when no PurchaseManager is
  // loaded, so tests that read the logs or want a working delegate call this first.
  static void MakePurchaseManagers() {
    GameObject::Create("IAPManager")->AddComponent<brelmoss::IAPManager>();
    GameObject::Create("PurchaseManager")->AddComponent<brelmoss::PurchaseManager>();
  }
};

// An old-variant record turns NewLoading off whatever it carries and leaves speed and fullFS
// alone: the first case sends loading true, speed false, fullFS false and ends with false, true,
// true. A new-variant record sets all three.
TEST_F(ABTestManagerTest, TheRecordSetsTheVariantAndTheOldVariantKeepsItsOptions) {
  struct Case {
    const char* name;
    ABTestRemoteConfigs record;
    Values expected;
    const char* logLine;
  };
  const Case cases[] = {
      {"old variant: no waiting room, speed and fullFS as the scene set them",
       Record(true, true, false, false),
       {LEVEL, true, false, true, true},
       "RS CONFIG RECEIVED ABTEST : oldversion True / type 0 / new loadingTrue"},
      {"new variant: every option from the record",
       Record(false, false, false, false),
       {LEVEL, false, false, false, false},
       "RS CONFIG RECEIVED ABTEST : oldversion False / type 0 / new loadingFalse"},
      {"progression type 1 is logged, the level progression holds",
       Record(false, true, true, true, 1),
       {LEVEL, false, true, true, true},
       "RS CONFIG RECEIVED ABTEST : oldversion False / type 1 / new loadingTrue"},
  };
  MakePurchaseManagers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ABTestManager* ab = MakeManager();
    logs.Clear();

    ab->InitABTests(c.record);

    EXPECT_EQ(Read(*ab), c.expected);
    ASSERT_FALSE(logs.Lines().empty());
    // The line echoes the record, not the outcome: the first case logs "new loadingTrue" although
    // NewLoading ends up false.
    EXPECT_EQ(logs.Lines()[0].text, c.logLine);
    // The manager is a singleton, so it has to be gone before the next pass creates another.
    engine::Object::DestroyImmediate(ab->gameObject());
  }
}

// The record has every option on, yet speed and fullFS stay false, which shows that the old
// variant does not read them from the record.
TEST_F(ABTestManagerTest, AnOldVariantRecordLeavesFullFSAtItsDefault) {
  MakePurchaseManagers();
  auto* ab = GameObject::Create("ABTestManager")->AddComponent<ABTestManager>();
  ab->InitABTests(Record(true, true, true, true));
  EXPECT_EQ(Read(*ab), (Values{LEVEL, true, false, false, false}));
}

// Ids 0 to 3 each stand for a fixed set of old, loading and speed; id 1, for example, gives true,
// false, false. FullFS is not in the set, so the record's true remains in each row. Ids 7 and -1
// match no set and the record's own values show through.
TEST_F(ABTestManagerTest, AForcedTestOverridesTheRecordButNeverFullFS) {
  struct Case {
    int id;
    Values expected;
  };
  // On top of a new-variant record with every option on.
  const Case cases[] = {
      {0, {LEVEL, false, true, false, true}},  {1, {LEVEL, true, false, false, true}},
      {2, {LEVEL, false, false, false, true}}, {3, {LEVEL, false, true, true, true}},
      {7, {LEVEL, false, true, true, true}},   {-1, {LEVEL, false, true, true, true}},
  };
  MakePurchaseManagers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // InitABTests looks the id up, so it has to be stored before the call.
    engine::PlayerPrefs::SetInt(ABTestManager::ForceAbTestKey, c.id);
    ABTestManager* ab = MakeManager();
    ab->InitABTests(Record(false, true, true, true));
    EXPECT_EQ(Read(*ab), c.expected);
    engine::Object::DestroyImmediate(ab->gameObject());
  }
}

// Calls the override without a record. Id 4 leaves even CONQUEST in place, so the LEVEL seen for
// unknown ids in the test above comes from the record. Id 2 is known and sets LEVEL.
TEST_F(ABTestManagerTest, AnUnknownForcedTestChangesNothingEvenTheProgression) {
  ABTestManager* ab = MakeManager();
  ab->SetForcedABTestValues(4);
  EXPECT_EQ(ab->ProgressionType(), CONQUEST);
  ab->SetForcedABTestValues(2);
  EXPECT_EQ(Read(*ab), (Values{LEVEL, false, false, false, true}));
}

TEST_F(ABTestManagerTest, EachVariantRegistersItsOwnPurchaseDelegate) {
  MakePurchaseManagers();
  ABTestManager* ab = MakeManager();

  ab->InitABTests(Record(true, false, false, false));
  Step();
  EXPECT_TRUE(logs.ContainsLog("IAPManager OnInitializeSuccess"));

  // Drops the old variant's success line, which would otherwise break the check for its absence
  // below.
  logs.Clear();
  ab->InitABTests(Record(false, false, false, false));
  Step();
  EXPECT_FALSE(logs.ContainsLog("IAPManager OnInitializeSuccess"));
  EXPECT_TRUE(logs.ContainsWarning("Ombrixkit: a new purchase delegate replaces the registered one"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

// The missing PurchaseManager costs an error line but does not break the chain: OldVersion shows
// that the record was applied, Inited that the settings went on after it.
TEST_F(ABTestManagerTest, WithoutAPurchaseManagerTheRecordIsAppliedAndTheLoginStillGoesOn) {
  ABTestManager* ab = MakeManager();
  auto* settings = GameObject::Create("RemoteSettingsManager")->AddComponent<RemoteSettingsManager>();
  platform::OmbrixkitSettings sdk;
  sdk.variant = "old";
  Ombrixkit::Start(std::move(sdk));
  Step(2);

  EXPECT_TRUE(settings->Inited());
  EXPECT_TRUE(ab->OldVersion());
  EXPECT_TRUE(logs.ContainsError("no PurchaseManager loaded"));
}

TEST_F(ABTestManagerTest, RemoteSettingsWaitForTheEndOfTheSdkStart) {
  struct Case {
    const char* variant;
    bool oldVersion;
  };
  // No variant and no "abtest.json": the SDK delivers no record, the scene's values stay.
  for (const Case& c : {Case{"old", true}, Case{"new", false}, Case{"", false}}) {
    SCOPED_TRACE(c.variant);
    // Each pass needs an SDK that has not started and a scene without the previous managers. The
    // logs are cleared last, so lines written by the resets go too.
    Ombrixkit::Reset();
    engine::Engine::Reset();
    logs.Clear();
    MakePurchaseManagers();
    ABTestManager* ab = MakeManager();
    auto* settings = GameObject::Create("RemoteSettingsManager")->AddComponent<RemoteSettingsManager>();
    // The SDK has not started yet: the settings object logs its own start in this frame but must
    // not count as initialised.
    Step();
    EXPECT_TRUE(logs.ContainsLog("RS CONFIG start"));
    EXPECT_FALSE(settings->Inited());

    platform::OmbrixkitSettings sdk;
    sdk.variant = c.variant;
    Ombrixkit::Start(std::move(sdk));
    Step(2);

    EXPECT_TRUE(settings->Inited());
    EXPECT_EQ(ab->OldVersion(), c.oldVersion);
    // An empty variant string starts with the terminating zero, so it selects CONQUEST, the
    // scene's value; "old" and "new" select LEVEL.
    EXPECT_EQ(ab->ProgressionType(), *c.variant ? LEVEL : CONQUEST);
  }
}

TEST_F(ABTestManagerTest, ForcingATestStoresItAndStartsAgainFromTheFirstScene) {
  int entryBuilt = 0;
  engine::SceneManager::RegisterScene("Entry", 0, [&] { ++entryBuilt; });
  ABTestManager* ab = MakeManager();

  ab->ForceAbTest(3);
  // The id is stored at once, before any frame runs. The fallback of -1 tells a missing key from a
  // stored id.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ABTestManager::ForceAbTestKey, -1), 3);
  Step();

  EXPECT_EQ(entryBuilt, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 0);
  EXPECT_EQ(brelmoss::SingletonMB<ABTestManager>::Instance(), ab) << "the manager survives the reload";
}

}  // namespace
