#include "platform/sdk/Ombrixkit.h"

#include <chrono>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/sdk/RecordFile.h"
#include "platform/sdk/ScriptedPolicy.h"
#include "platform/sdk/StoreCatalogue.h"

namespace platform {
namespace {

using engine::Debug;
using engine::Dispatcher;

struct SdkState {
  bool started = false;
  bool startEnded = false;
  std::optional<ABTestRemoteConfigs> record;
  std::map<int, std::function<void()>> initListeners;
  int nextListener = 1;

  std::unique_ptr<OmbrixkitPolicy> policy;
  AnalyticsLog analytics;
  bool bannerVisible = false;

  IPurchaseDelegate* purchaseDelegate = nullptr;
  // Read on first use; the outer optional says whether it was read, the inner whether it loaded.
  std::optional<std::optional<StoreCatalogue>> catalogue;
  bool purchaseUnderWay = false;
  int transactionCount = 0;

  // Requests handed to the policy and not yet answered.
  std::set<int> openRequests;
};

SdkState& State() {
  static SdkState state;
  // The delegate is a component of the game's: it goes with the engine's objects.
  [[maybe_unused]] static const int resetHook =
      engine::Engine::AddHook(engine::EngineHook::Reset, [] { state.purchaseDelegate = nullptr; });
  return state;
}

// Outlives Reset, so an answer to a request made before it can never match a request made after.
int NextRequestId() {
  static int next = 0;
  return ++next;
}

OmbrixkitPolicy& Policy() {
  SdkState& state = State();
  if (!state.policy) state.policy = std::make_unique<ScriptedPolicy>();
  return *state.policy;
}

const StoreCatalogue* Catalogue() {
  SdkState& state = State();
  if (!state.catalogue) {
    state.catalogue =
        StoreCatalogue::Load(engine::Files::Join(engine::Application::contentPath(), Ombrixkit::CatalogueFile));
  }
  return *state.catalogue ? &**state.catalogue : nullptr;
}

// Wraps a game callback as the policy's answer: the first answer is delivered at a frame start,
// later ones and answers to requests forgotten by Reset are dropped.
template <class... Args>
std::function<void(Args...)> Answer(std::type_identity_t<std::function<void(Args...)>> deliver) {
  int id = NextRequestId();
  State().openRequests.insert(id);
  return [id, deliver = std::move(deliver)](Args... args) {
    if (!State().openRequests.erase(id)) return;
    Dispatcher::Post([deliver, args...] { deliver(args...); });
  };
}

std::optional<ABTestRemoteConfigs> ReadABTestRecord(const std::string& variant) {
  if (variant == "old" || variant == "new") {
    ABTestRemoteConfigs record;
    record.OldVersion = variant == "old";
    return record;
  }
  if (!variant.empty()) Debug::LogError("Ombrixkit: unknown variant \"" + variant + "\", expected old or new");
  const std::string& folder = engine::Application::persistentDataPath();
  if (folder.empty()) return std::nullopt;
  return LoadRecordFile<ABTestRemoteConfigs>(engine::Files::Join(folder, Ombrixkit::ABTestFileName));
}

void CallInitListener(int handle) {
  auto found = State().initListeners.find(handle);
  if (found == State().initListeners.end()) return;
  std::function<void()> listener = std::move(found->second);
  State().initListeners.erase(found);
  listener();
}

void EndStart(std::optional<ABTestRemoteConfigs> record) {
  SdkState& state = State();
  state.startEnded = true;
  state.record = std::move(record);
  // Listeners may remove others (who are then not called) or add new ones, which are late by now
  // and were posted for the next frame.
  std::vector<int> handles;
  for (const auto& [handle, listener] : state.initListeners) handles.push_back(handle);
  for (int handle : handles) CallInitListener(handle);
}

// Init notices go to the delegate that registered, as long as it still is the registered one.
void PostInitNotice(IPurchaseDelegate* target, std::optional<InitializationFailureReason> failure) {
  Dispatcher::Post([target, failure] {
    if (State().purchaseDelegate != target) return;
    if (failure) {
      target->OnInitializeFailure(*failure);
    } else {
      target->OnInitializeSuccess();
    }
  });
}

// Purchase results go to whichever delegate is registered when they arrive.
void DeliverPurchaseResult(const std::string& productId, PurchaseAnswer answer, const std::string& transactionId) {
  IPurchaseDelegate* target = State().purchaseDelegate;
  if (!target) {
    Debug::LogWarning("Ombrixkit: the result of the purchase of " + productId + " is lost: no purchase delegate");
    return;
  }
  if (answer.Completed) {
    target->OnPurchaseComplete(productId);
  } else {
    target->OnPurchaseFailure(productId, answer.Reason, transactionId);
  }
}

void LogPurchaseFailure(const std::string& productId, PurchaseFailureReason reason) {
  Debug::LogWarning("Ombrixkit: the purchase of " + productId + " failed: " + ToString(reason));
}

// A purchase the store refuses before a transaction starts.
void RefusePurchase(const std::string& productId, PurchaseFailureReason reason) {
  LogPurchaseFailure(productId, reason);
  Dispatcher::Post([productId, reason] { DeliverPurchaseResult(productId, PurchaseAnswer::Fail(reason), ""); });
}

std::string NewTransactionId() {
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  return "ombrixkit-" + std::to_string(seconds.count()) + "-" + std::to_string(++State().transactionCount);
}

}  // namespace

void Ombrixkit::Start(OmbrixkitSettings settings) {
  SdkState& state = State();
  if (state.started) {
    Debug::LogWarning("Ombrixkit: Start was called twice; the second call is ignored");
    return;
  }
  state.started = true;
  engine::PlayerPrefs::SetInt(AppLaunchCountKey, engine::PlayerPrefs::GetInt(AppLaunchCountKey) + 1);
  if (settings.policy) state.policy = std::move(settings.policy);
  Dispatcher::Post([record = ReadABTestRecord(settings.variant)] { EndStart(record); });
}

int Ombrixkit::AddInitFinishedListener(std::function<void()> listener) {
  SdkState& state = State();
  int handle = state.nextListener++;
  state.initListeners.emplace(handle, std::move(listener));
  if (state.startEnded) Dispatcher::Post([handle] { CallInitListener(handle); });
  return handle;
}

void Ombrixkit::RemoveInitFinishedListener(int handle) { State().initListeners.erase(handle); }

std::optional<ABTestRemoteConfigs> Ombrixkit::GetABTestRemoteConfigs() { return State().record; }

void Ombrixkit::TrackCustomEvent(const std::string& name, const AnalyticsProperties& properties) {
  State().analytics.Append(name, engine::json::Json::object(), properties);
}

void Ombrixkit::OnGameStarted() { State().analytics.Append("GameStarted", engine::json::Json::object(), {}); }

void Ombrixkit::OnGameFinished(bool levelComplete, int score, int levelNumber, const AnalyticsProperties& properties) {
  engine::json::Json fields = {{"levelComplete", levelComplete}, {"score", score}, {"levelNumber", levelNumber}};
  State().analytics.Append("GameFinished", fields, properties);
}

void Ombrixkit::ShowBanner() { State().bannerVisible = true; }
void Ombrixkit::HideBanner() { State().bannerVisible = false; }
bool Ombrixkit::bannerVisible() { return State().bannerVisible; }

void Ombrixkit::ShowInterstitial(std::function<void()> onComplete) {
  Policy().ShowInterstitial(Answer<>([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  }));
}

bool Ombrixkit::IsRewardedVideoAvailable() { return Policy().IsRewardedVideoAvailable(); }

void Ombrixkit::ShowRewardedVideo(std::function<void(bool watched)> onComplete) {
  std::function<void(bool)> deliver = [onComplete = std::move(onComplete)](bool watched) {
    if (onComplete) onComplete(watched);
  };
  if (!Policy().IsRewardedVideoAvailable()) {
    Debug::Log("Ombrixkit: no rewarded video to show");
    Dispatcher::Post([deliver] { deliver(false); });
    return;
  }
  Policy().ShowRewardedVideo(Answer<bool>(std::move(deliver)));
}

void Ombrixkit::RegisterPurchaseDelegate(IPurchaseDelegate& purchaseDelegate) {
  SdkState& state = State();
  if (state.purchaseDelegate && state.purchaseDelegate != &purchaseDelegate) {
    Debug::LogWarning("Ombrixkit: a new purchase delegate replaces the registered one");
  }
  state.purchaseDelegate = &purchaseDelegate;
  std::optional<InitializationFailureReason> failure;
  if (!Policy().IsPurchasingAvailable()) {
    failure = InitializationFailureReason::PurchasingUnavailable;
  } else if (!Catalogue()) {
    failure = InitializationFailureReason::NoProductsAvailable;
  }
  if (failure) Debug::LogWarning(std::string("Ombrixkit: the store did not start: ") + ToString(*failure));
  PostInitNotice(&purchaseDelegate, failure);
}

void Ombrixkit::UnregisterPurchaseDelegate(IPurchaseDelegate& purchaseDelegate) {
  SdkState& state = State();
  if (state.purchaseDelegate == &purchaseDelegate) state.purchaseDelegate = nullptr;
}

void Ombrixkit::Purchase(const std::string& productId) {
  SdkState& state = State();
  if (!state.purchaseDelegate) {
    Debug::LogError("Ombrixkit: cannot buy " + productId + ": no purchase delegate is registered");
    return;
  }
  if (!Policy().IsPurchasingAvailable() || !Catalogue()) {
    return RefusePurchase(productId, PurchaseFailureReason::PurchasingUnavailable);
  }
  const StoreProduct* product = Catalogue()->Find(productId);
  if (!product) return RefusePurchase(productId, PurchaseFailureReason::ProductUnavailable);
  // One payment at a time, as on a device, where the store's sheet covers the game.
  if (state.purchaseUnderWay) return RefusePurchase(productId, PurchaseFailureReason::ExistingPurchasePending);

  state.purchaseUnderWay = true;
  std::string transactionId = NewTransactionId();
  std::function<void(PurchaseAnswer)> deliver = [productId, transactionId](PurchaseAnswer answer) {
    State().purchaseUnderWay = false;
    if (!answer.Completed) LogPurchaseFailure(productId, answer.Reason);
    DeliverPurchaseResult(productId, answer, transactionId);
  };
  Policy().Purchase(*product, Answer<PurchaseAnswer>(std::move(deliver)));
}

std::string Ombrixkit::GetLocalizedProductPrice(const std::string& productId) {
  const StoreCatalogue* catalogue = Catalogue();
  const StoreProduct* product = catalogue ? catalogue->Find(productId) : nullptr;
  if (!product) {
    Debug::LogWarning("Ombrixkit: no price for the unknown product " + productId);
    return "";
  }
  return product->Price;
}

void Ombrixkit::ShowPrivacyConsentSettings(std::function<void()> onClosed) {
  Policy().ShowPrivacyConsentSettings(Answer<>([onClosed = std::move(onClosed)] {
    if (onClosed) onClosed();
  }));
}

void Ombrixkit::Reset() { State() = SdkState{}; }

}  // namespace platform
