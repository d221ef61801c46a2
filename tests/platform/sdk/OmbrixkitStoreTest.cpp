/*
 * Checks the store side of Ombrixkit: registering a purchase delegate starts the store, Purchase
 * asks the policy, and the outcome reaches the delegate at a later frame start. RecordingDelegate
 * turns the notices into lines of text, so a test can compare content and order in one step. The
 * store reads its catalogue from the content path, which some tests point at a temporary folder.
 * The last test checks the shipped catalogue itself against the server configuration.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/ScriptedPolicy.h"
#include "platform/sdk/StoreCatalogue.h"
#include "tests/platform/sdk/OmbrixkitFixture.h"
#include "tests/support/CapturedLogs.h"

namespace sdk_test {
namespace {

using platform::Ombrixkit;
using platform::PurchaseFailureReason;
using platform::ScriptedOutcome;
using platform::ScriptedPolicy;

const std::string WelcomeBundle = "com.tarvelk.brelmoss.iap.welcomebundle2";
const std::string GemPack = "com.tarvelk.brelmoss.iap.currencypack2.0";

// Writes every notice as one line of text; transaction ids are kept aside.
class RecordingDelegate : public platform::IPurchaseDelegate {
 public:
  void OnInitializeSuccess() override { notices.push_back("InitializeSuccess"); }
  void OnInitializeFailure(platform::InitializationFailureReason reason) override {
    notices.push_back(std::string("InitializeFailure ") + ToString(reason));
  }
  void OnPurchaseComplete(const std::string& productId) override { notices.push_back("PurchaseComplete " + productId); }
  void OnPurchaseFailure(const std::string& productId, PurchaseFailureReason reason,
                         const std::string& transactionId) override {
    notices.push_back("PurchaseFailure " + productId + " " + ToString(reason));
    // Just failures carry an id, so positions here count failures and do not match positions in
    // notices.
    transactionIds.push_back(transactionId);
  }

  std::vector<std::string> notices;
  std::vector<std::string> transactionIds;
};

using Notices = std::vector<std::string>;

class OmbrixkitStoreTest : public OmbrixkitTest {
 protected:
  // The reset comes first because a second Start in one run is ignored. The delay is the number of
  // frames before the policy answers.
  void StartWith(ScriptedOutcome outcome, int delay = 2) {
    Ombrixkit::Reset();
    Ombrixkit::Start({.policy = std::make_unique<ScriptedPolicy>(outcome, delay)});
  }
  // The stream is a temporary, so the file is complete before the content path points at it.
  void UseCatalogueText(const std::string& text) {
    std::filesystem::create_directories(_content.Path() / "store");
    std::ofstream(_content.Path() / "store" / "catalogue.json") << text;
    engine::Application::SetContentPath(_content.Str());
  }

  RecordingDelegate _delegate;
  // The base class's TearDown resets the content path before this member removes its folder.
  testing_support::TempDir _content;
};

TEST_F(OmbrixkitStoreTest, RegisteringStartsTheStoreAndTellsTheDelegateHowItWent) {
  struct Case {
    const char* name;
    ScriptedOutcome outcome;
    const char* catalogue;  // null: the shipped one; empty: no file
    std::string notice;
    const char* log;
  };
  const Case cases[] = {
      {"shipped catalogue", ScriptedOutcome::Succeed, nullptr, "InitializeSuccess", nullptr},
      {"store unreachable", ScriptedOutcome::Unavailable, nullptr, "InitializeFailure PurchasingUnavailable",
       "the store did not start: PurchasingUnavailable"},
      {"no catalogue file", ScriptedOutcome::Succeed, "", "InitializeFailure NoProductsAvailable",
       "no store catalogue"},
      {"empty catalogue", ScriptedOutcome::Succeed, R"({"Products":[]})", "InitializeFailure NoProductsAvailable",
       "has no product"},
      {"broken catalogue", ScriptedOutcome::Succeed, R"({"Products":[{"Id":)", "InitializeFailure NoProductsAvailable",
       "catalogue.json is not valid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(c.outcome);
    // The path changes after Start and the rows still see their own catalogue, so it must not be
    // read before the delegate registers.
    engine::Application::SetContentPath(c.catalogue ? _content.Str() : engine::Application::PackagedContentPath());
    // This clears the file of the previous row. For the row with an empty string nothing is
    // written afterwards, which makes it the case without a file.
    std::filesystem::remove_all(_content.Path() / "store");
    if (c.catalogue && *c.catalogue) UseCatalogueText(c.catalogue);
    RecordingDelegate delegate;
    testing_support::CapturedLogs logs;

    Ombrixkit::RegisterPurchaseDelegate(delegate);
    EXPECT_TRUE(delegate.notices.empty()) << "notices come at a frame start";
    RunFrames(1);
    EXPECT_EQ(delegate.notices, Notices{c.notice});
    if (c.log) {
      EXPECT_TRUE(logs.ContainsWarning(c.log) || logs.ContainsError(c.log)) << c.log;
    }
    // The delegate is a local registered by reference, so it has to be unregistered before it goes
    // out of scope.
    Ombrixkit::UnregisterPurchaseDelegate(delegate);
  }
}

TEST_F(OmbrixkitStoreTest, PurchasesFollowTheScriptedOutcome) {
  struct Case {
    ScriptedOutcome outcome;
    std::string notice;
    // A purchase the user cancels got as far as a transaction and must carry an id; with
    // purchasing unavailable the test makes no demand on the id.
    bool transactionStarted;
  };
  const Case cases[] = {
      {ScriptedOutcome::Succeed, "PurchaseComplete " + GemPack, false},
      {ScriptedOutcome::Fail, "PurchaseFailure " + GemPack + " UserCancelled", true},
      {ScriptedOutcome::Unavailable, "PurchaseFailure " + GemPack + " PurchasingUnavailable", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    StartWith(c.outcome);
    RecordingDelegate delegate;
    testing_support::CapturedLogs logs;
    Ombrixkit::RegisterPurchaseDelegate(delegate);
    // This frame delivers the notice about the store's start, which is cleared so that the
    // purchase's notice stands alone.
    RunFrames(1);
    delegate.notices.clear();

    Ombrixkit::Purchase(GemPack);
    // Two frames match the default delay of StartWith.
    RunFrames(2);
    EXPECT_EQ(delegate.notices, Notices{c.notice});
    if (c.transactionStarted) {
      ASSERT_EQ(delegate.transactionIds.size(), 1u);
      EXPECT_FALSE(delegate.transactionIds[0].empty()) << "a started transaction has an id";
    }
    EXPECT_EQ(logs.ContainsWarning("the purchase of " + GemPack + " failed"), c.outcome != ScriptedOutcome::Succeed);
    Ombrixkit::UnregisterPurchaseDelegate(delegate);
  }
}

TEST_F(OmbrixkitStoreTest, AnUnknownProductFailsAtOnceWithoutATransaction) {
  // With a delay of 10, a failure after a single frame shows that the unknown product did not wait
  // for the policy's answer.
  StartWith(ScriptedOutcome::Succeed, 10);
  testing_support::CapturedLogs logs;
  Ombrixkit::RegisterPurchaseDelegate(_delegate);
  RunFrames(1);
  Ombrixkit::Purchase("com.tarvelk.brelmoss.iap.nothing");
  RunFrames(1);
  EXPECT_EQ(_delegate.notices,
            (Notices{"InitializeSuccess", "PurchaseFailure com.tarvelk.brelmoss.iap.nothing ProductUnavailable"}));
  EXPECT_EQ(_delegate.transactionIds, std::vector<std::string>{""});
  EXPECT_TRUE(logs.ContainsWarning("ProductUnavailable"));
}

TEST_F(OmbrixkitStoreTest, OnePurchaseAtATime) {
  StartWith(ScriptedOutcome::Fail, 3);
  testing_support::CapturedLogs logs;
  Ombrixkit::RegisterPurchaseDelegate(_delegate);
  RunFrames(1);
  _delegate.notices.clear();

  Ombrixkit::Purchase(GemPack);
  // The first purchase is still open for three frames, so this one is refused. Its notice comes
  // ahead of the first one's result, which arrives in the third frame.
  Ombrixkit::Purchase(WelcomeBundle);
  RunFrames(3);
  EXPECT_EQ(_delegate.notices, (Notices{"PurchaseFailure " + WelcomeBundle + " ExistingPurchasePending",
                                        "PurchaseFailure " + GemPack + " UserCancelled"}));
  // Once the first purchase has been answered, the same product is accepted and runs its full
  // three frames.
  Ombrixkit::Purchase(WelcomeBundle);
  RunFrames(3);
  EXPECT_EQ(_delegate.notices.back(), "PurchaseFailure " + WelcomeBundle + " UserCancelled");
  ASSERT_EQ(_delegate.transactionIds.size(), 3u);
  // Entry 0 belongs to the refused purchase, so the two transactions that really ran are entries 1
  // and 2.
  EXPECT_NE(_delegate.transactionIds[1], _delegate.transactionIds[2]) << "each transaction has its own id";
}

TEST_F(OmbrixkitStoreTest, ResultsGoToTheDelegateRegisteredWhenTheyArrive) {
  StartWith(ScriptedOutcome::Succeed, 2);
  testing_support::CapturedLogs logs;
  RecordingDelegate first;
  RecordingDelegate second;

  // Without a delegate the purchase is not started. The single PurchaseComplete that arrives
  // further down belongs to the later request.
  Ombrixkit::Purchase(GemPack);
  EXPECT_TRUE(logs.ContainsError("no purchase delegate is registered"));

  Ombrixkit::RegisterPurchaseDelegate(first);
  Ombrixkit::Purchase(GemPack);
  // The replacement comes before any frame has run, while both the start notice and the purchase
  // are still open. Both must then reach the second delegate, though the first one was registered
  // when they were requested.
  Ombrixkit::RegisterPurchaseDelegate(second);
  EXPECT_TRUE(logs.ContainsWarning("replaces the registered one"));
  RunFrames(2);
  EXPECT_TRUE(first.notices.empty()) << "a replaced delegate hears nothing more, not even its start";
  EXPECT_EQ(second.notices, (Notices{"InitializeSuccess", "PurchaseComplete " + GemPack}));

  Ombrixkit::Purchase(WelcomeBundle);
  Ombrixkit::UnregisterPurchaseDelegate(first);  // not the registered one: no effect
  // The purchase is still running here. Its result has nobody to go to, so it is logged as lost
  // and the second delegate stays at two notices.
  Ombrixkit::UnregisterPurchaseDelegate(second);
  RunFrames(2);
  EXPECT_EQ(second.notices.size(), 2u);
  EXPECT_TRUE(logs.ContainsWarning("the result of the purchase of " + WelcomeBundle + " is lost"));
}

TEST_F(OmbrixkitStoreTest, PricesComeFromTheCatalogue) {
  // Prices are texts handed through unchanged, currency sign and decimal comma included. The
  // lookup needs neither Start nor a delegate, and an unknown id gives an empty text and a
  // warning.
  UseCatalogueText(R"({"Products":[{"Id":"a","Title":"A","Price":"$4.99"},{"Id":"b","Title":"B","Price":"1,99 €"}]})");
  testing_support::CapturedLogs logs;
  EXPECT_EQ(Ombrixkit::GetLocalizedProductPrice("a"), "$4.99");
  EXPECT_EQ(Ombrixkit::GetLocalizedProductPrice("b"), "1,99 €");
  EXPECT_EQ(Ombrixkit::GetLocalizedProductPrice("c"), "");
  EXPECT_TRUE(logs.ContainsWarning("no price for the unknown product c"));
}

TEST_F(OmbrixkitStoreTest, TheShippedCatalogueSellsTheShopsProducts) {
  std::optional<platform::StoreCatalogue> catalogue =
      platform::StoreCatalogue::Load(engine::Application::PackagedContentPath() + "/" + Ombrixkit::CatalogueFile);
  ASSERT_TRUE(catalogue);
  std::set<std::string> ids;
  for (const platform::StoreProduct& product : catalogue->Products) {
    SCOPED_TRACE(product.Id);
    // rfind with position 0 looks for the prefix at the very beginning, so a result of 0 means
    // that the id starts with it.
    EXPECT_EQ(product.Id.rfind("com.tarvelk.brelmoss.iap.", 0), 0u);
    EXPECT_TRUE(ids.insert(product.Id).second) << "duplicate id";
    EXPECT_EQ(product.Price.rfind('$', 0), 0u);
    EXPECT_FALSE(product.Title.empty());
  }
  EXPECT_TRUE(ids.count(WelcomeBundle));
  EXPECT_TRUE(ids.count(GemPack));

  // Every gem pack the server configuration prices must be on sale.
  std::ifstream config(engine::Application::PackagedContentPath() + "/server/system/config_v1.1.3.json");
  engine::json::Json bundles = engine::json::Json::parse(config)["IAP"]["CurrencyBundles"];
  // Without this check an empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(bundles.empty());
  for (const auto& bundle : bundles) EXPECT_TRUE(ids.count(bundle["bundleId"].get<std::string>())) << bundle;
}

}  // namespace
}  // namespace sdk_test
