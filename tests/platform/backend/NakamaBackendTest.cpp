/*
 * Runs NakamaBackend over real HTTP against a fake server in the test, checking both the results
 * handed back and the requests the server recorded. Connected() performs the login, and the Read,
 * Write and ReadAccount helpers go through Eventually(), which steps frames until the completion
 * arrives. Network answers take real time, while the clocks given to the backend are moved by
 * hand, so retry delays pass at once. Captured logs serve to check error texts and to prove that
 * the server key and session tokens stay out of them.
 */
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/backend/Base64.h"
#include "platform/backend/DeviceId.h"
#include "platform/backend/NakamaBackend.h"
#include "tests/platform/backend/BackendFixture.h"
#include "tests/platform/backend/FakeNakamaServer.h"
#include "tests/support/RefusingPort.h"

namespace {

using nlohmann::json;
using platform::NakamaBackend;
using platform::ObjectId;
using platform::ObjectOwner;
using platform::ReadStatus;
using platform::WriteStatus;

// The fake server and the client share this value. LogsMention() looks for it as a substring, so
// it must not be part of any ordinary log text.
constexpr const char* KEY = "s3cret";

class NakamaBackendTest : public testing_support::BackendFixture {
 protected:
  // Steps frames until `done` holds; the limit only keeps a broken client from hanging the run.
  bool RunUntil(const std::function<bool()>& done) {
    // Measured on the real clock, not on the fixture's steadyNow, which moves only when a test
    // changes it.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the first frame, so one that already holds returns without
    // stepping anything.
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      Frames();
      // Gives the network side time to work between frames instead of spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Starts a call, checks that its completion was not run inside the call itself, then steps
  // frames until it comes. After a timeout the test is marked failed and a default Result is
  // returned, so the caller can carry on.
  template <class Result, class Call>
  Result Eventually(Call call) {
    std::optional<Result> result;
    call([&result](const Result& value) { result = value; });
    EXPECT_FALSE(result.has_value()) << "completion delivered inside the call";
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value_or(Result{});
  }

  // Adds a trailing slash to the address on purpose: the recorded paths must still be "/v2/..."
  // without a doubled slash.
  std::unique_ptr<NakamaBackend> Make(const std::string& url, const std::string& key = KEY) {
    return std::make_unique<NakamaBackend>(platform::NakamaSettings{url + "/", key}, Clock());
  }

  // Connects and waits for the first report after the one given on subscription.
  std::unique_ptr<NakamaBackend> Connected(const std::string& url, bool expect = true) {
    auto backend = Make(url);
    std::vector<bool> reports;
    backend->Connect();
    // The subscription reports the current state right away, so the list starts with one entry and
    // the outcome of the login is the second.
    int observer = backend->SubscribeAuthenticated([&](bool value) { reports.push_back(value); });
    bool failed = false;
    // Ends the wait early when the login fails, instead of running into the 30 second limit.
    int listener = engine::Debug::AddListener([&](engine::LogType, const std::string& line) {
      failed |= line.find("device authentication failed") != std::string::npos;
    });
    EXPECT_TRUE(RunUntil([&] { return reports.size() > 1 || failed; }));
    // The listener and the observer both capture locals of this function by reference, so both
    // must be detached before the backend is handed to the test.
    engine::Debug::RemoveListener(listener);
    EXPECT_EQ(backend->authenticated(), expect);
    backend->UnsubscribeAuthenticated(observer);
    return backend;
  }

  platform::ReadResult Read(NakamaBackend& backend, const ObjectId& id) {
    return Eventually<platform::ReadResult>([&](auto done) { backend.ReadObject(id, done); });
  }
  platform::WriteResult Write(NakamaBackend& backend, const ObjectId& id, const std::string& value,
                              const std::string& version) {
    return Eventually<platform::WriteResult>([&](auto done) {
      backend.WriteObject(platform::ObjectWrite{id, value, version}, done);
    });
  }
  platform::AccountResult ReadAccount(NakamaBackend& backend) {
    return Eventually<platform::AccountResult>([&](auto done) { backend.ReadAccount(done); });
  }

  // Searches the lines of every log level, which the checks for leaked credentials depend on.
  bool LogsMention(const std::string& text) {
    for (const auto& line : logs.Lines()) {
      if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // The fixture is built anew for each test, so request counts start at zero.
  testing_support::FakeNakamaServer server{KEY};
  const ObjectId save{"saves", "player"};
};

TEST_F(NakamaBackendTest, AuthenticatesTheDeviceWithTheServerKeyAndTellsWhetherItCreatedTheAccount) {
  auto first = Connected(server.Url());
  EXPECT_TRUE(first->created());
  auto requests = server.Requests("POST", "/v2/account/authenticate/device");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].query, "create=true");
  EXPECT_EQ(requests[0].authorization, "Basic czNjcmV0Og==");  // "s3cret:"
  // Loading the id from the same data folder gives the one the backend logged in with, so the body
  // can be compared exactly.
  EXPECT_EQ(json::parse(requests[0].body), (json{{"id", *platform::LoadOrCreateDeviceId(data.Str())}}));
  std::string userId = ReadAccount(*first).account.userId;
  EXPECT_FALSE(userId.empty());

  // The data folder stays, so the second backend sends the same device id and must land in the
  // same account.
  first.reset();
  auto again = Connected(server.Url());
  EXPECT_FALSE(again->created());
  EXPECT_EQ(ReadAccount(*again).account.userId, userId);
  EXPECT_FALSE(LogsMention(KEY));
}

TEST_F(NakamaBackendTest, AccountCallsCarryTheSessionToken) {
  auto backend = Connected(server.Url());
  auto account = ReadAccount(*backend);
  ASSERT_TRUE(account.ok);
  EXPECT_EQ(account.account.displayName, "");

  EXPECT_TRUE(Eventually<bool>([&](auto done) { backend->UpdateDisplayName("Mossy", done); }));
  auto update = server.Requests("PUT", "/v2/account");
  ASSERT_EQ(update.size(), 1u);
  EXPECT_EQ(json::parse(update[0].body), (json{{"display_name", "Mossy"}}));
  EXPECT_TRUE(update[0].authorization.starts_with("Bearer ey"));
  EXPECT_EQ(ReadAccount(*backend).account.displayName, "Mossy");
  // Compares the newest account read with the earlier update: both calls carry the same token, so
  // no new login took place in between.
  EXPECT_EQ(server.Requests("GET", "/v2/account").back().authorization, update[0].authorization);
}

TEST_F(NakamaBackendTest, StorageObjectsAreReadAndWrittenWithTheirVersions) {
  auto backend = Connected(server.Url());
  std::string userId = ReadAccount(*backend).account.userId;
  EXPECT_EQ(Read(*backend, save).status, ReadStatus::Missing);

  // "*" asks for a write only if nothing is stored, which holds because the read above found
  // nothing.
  auto written = Write(*backend, save, R"({"Level":2})", "*");
  ASSERT_EQ(written.status, WriteStatus::Written);
  auto put = server.Requests("PUT", "/v2/storage");
  ASSERT_EQ(put.size(), 1u);
  // The value travels as a JSON string inside the JSON body, with its quotes escaped, and not as a
  // nested object. Comparing parsed JSON makes the field order irrelevant.
  EXPECT_EQ(json::parse(put[0].body), json::parse(R"({"objects":[{"collection":"saves","key":"player",
      "value":"{\"Level\":2}","permission_read":1,"permission_write":1,"version":"*"}]})"));
  EXPECT_EQ(server.Value("saves", "player", userId), R"({"Level":2})");

  auto found = Read(*backend, save);
  EXPECT_EQ(found.status, ReadStatus::Found);
  EXPECT_EQ(found.object.value, R"({"Level":2})");
  EXPECT_EQ(found.object.version, written.version);
  auto post = server.Requests("POST", "/v2/storage");
  EXPECT_EQ(json::parse(post.back().body),
            (json{{"object_ids", {{{"collection", "saves"}, {"key", "player"}, {"user_id", userId}}}}}));

  // An unconditional write sends no version at all.
  ASSERT_EQ(Write(*backend, save, "{}", "").status, WriteStatus::Written);
  // The field must be absent, not empty, for the write to be unconditional.
  EXPECT_FALSE(json::parse(server.Requests("PUT", "/v2/storage").back().body)["objects"][0].contains("version"));

  // A server-owned object is named without a user id.
  server.Put("system", "config_v1.1.3", "", R"({"OfflineStarRewardMax":40})");
  auto config = Read(*backend, ObjectId{"system", "config_v1.1.3", ObjectOwner::Server});
  EXPECT_EQ(config.object.value, R"({"OfflineStarRewardMax":40})");
  EXPECT_FALSE(json::parse(server.Requests("POST", "/v2/storage").back().body)["object_ids"][0].contains("user_id"));
}

TEST_F(NakamaBackendTest, ARefusedVersionIsAConflictCarryingTheStoredCopy) {
  auto backend = Connected(server.Url());
  auto first = Write(*backend, save, R"({"n":1})", "");
  auto second = Write(*backend, save, R"({"n":2})", first.version);
  ASSERT_EQ(second.status, WriteStatus::Written);

  // Both a stale version and "*" must be refused now. That the second round again finds n=2 under
  // second.version shows the first refusal changed nothing.
  for (const std::string& version : {first.version, std::string("*")}) {
    SCOPED_TRACE(version);
    auto refused = Write(*backend, save, R"({"n":3})", version);
    EXPECT_EQ(refused.status, WriteStatus::Conflict);
    EXPECT_EQ(refused.stored.status, ReadStatus::Found);
    EXPECT_EQ(refused.stored.object.value, R"({"n":2})");
    EXPECT_EQ(refused.stored.object.version, second.version);
  }
  // Any other refusal is a failure, not a conflict.
  EXPECT_EQ(Write(*backend, save, "not an object", "").status, WriteStatus::Failed);
  // The reason is the server's own message, placed behind the name of the object.
  EXPECT_TRUE(logs.ContainsError("write of saves/player failed: Value must be a JSON object."));
}

TEST_F(NakamaBackendTest, AuthenticationThatFailsIsLoggedAndRetried) {
  testing_support::RefusingPort refusing;
  // The canned answers belong to a whole server, so each broken answer gets a server of its own
  // and the shared one stays usable for the wrong key case.
  testing_support::FakeNakamaServer malformed{KEY};
  malformed.AnswerRaw("POST /v2/account/authenticate/device", "<html>busy</html>");
  testing_support::FakeNakamaServer tokenless{KEY};
  tokenless.AnswerRaw("POST /v2/account/authenticate/device", R"({"created":true,"token":"not-a-jwt"})");
  struct Case {
    const char* name;
    std::string url;
    std::string key;
    // Text the error must contain. For the refused connection it stops after the prefix, as the
    // reason there is not pinned down.
    std::string logged;
  };
  const Case cases[] = {
      {"refused connection", refusing.Url(), KEY, "device authentication failed: "},
      {"wrong server key", server.Url(), "wrong", "device authentication failed: Server key invalid"},
      {"malformed answer", malformed.Url(), KEY, "device authentication failed: the answer is not a JSON object"},
      {"token without user", tokenless.Url(), KEY, "device authentication failed: the answer holds no session token"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the retry warning of the previous case would satisfy the wait below at once.
    logs.Clear();
    auto backend = Make(c.url, c.key);
    std::vector<bool> reports;
    // Subscribes before connecting, so the list holds the reports of both attempts.
    backend->SubscribeAuthenticated([&](bool value) { reports.push_back(value); });
    backend->Connect();
    ASSERT_TRUE(RunUntil([&] { return logs.ContainsWarning("trying again in 10 s"); }));
    EXPECT_TRUE(logs.ContainsError(c.logged));
    EXPECT_FALSE(backend->authenticated());
    // While a retry is pending, a call fails and does not wait for the next login.
    EXPECT_EQ(Read(*backend, save).status, ReadStatus::Failed);

    logs.Clear();
    // Moves the backend's clock past the delay, so the second attempt starts without real waiting.
    // The logs are cleared first, so the next warning can only come from that attempt.
    steadyNow += platform::Backend::RETRY_DELAY_SECONDS;
    ASSERT_TRUE(RunUntil([&] { return logs.ContainsWarning("trying again in 10 s"); }));
    // Two failed attempts give two reports of false and none of true.
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
    EXPECT_FALSE(LogsMention(KEY));
  }
}

TEST_F(NakamaBackendTest, AServerThatEchoesOurCredentialsNeverGetsThemLogged) {
  testing_support::FakeNakamaServer echoing{KEY};
  echoing.EchoAuthorization("POST /v2/account/authenticate/device");
  {
    // Uses Make() because this login cannot succeed. The scope ends the backend, and its retries
    // with it, before the second half.
    auto backend = Make(echoing.Url(), KEY);
    backend->Connect();
    ASSERT_TRUE(RunUntil([&] { return logs.ContainsWarning("trying again in 10 s"); }));
    EXPECT_TRUE(logs.ContainsError("device authentication failed: unauthorized: Basic [hidden]"));
    // The header carries the key in its encoded form, so hiding only the plain text would not be
    // enough.
    EXPECT_FALSE(LogsMention(platform::Base64Encode(std::string(KEY) + ":")));
    EXPECT_FALSE(LogsMention(KEY));
  }

  auto backend = Connected(server.Url());
  // Changes only the account read, so the login and any renewal still work normally.
  server.EchoAuthorization("GET /v2/account");
  EXPECT_FALSE(ReadAccount(*backend).ok);
  EXPECT_TRUE(logs.ContainsError("account read failed: unauthorized: Bearer [hidden]"));
  // A refused call can be sent again with a renewed token, so the token of each recorded request
  // is checked.
  for (const auto& request : server.Requests("GET", "/v2/account")) {
    ASSERT_TRUE(request.authorization.starts_with("Bearer "));
    // Skips the seven characters of "Bearer " to search for the bare token.
    EXPECT_FALSE(LogsMention(request.authorization.substr(7)));
  }
}

TEST_F(NakamaBackendTest, MalformedAnswersFailTheCallWithALoggedError) {
  // Logs in before the answers are broken, so the failures below belong to the calls and not to
  // the login.
  auto backend = Connected(server.Url());
  // Three kinds of damage: valid JSON with a user of the wrong type, text that breaks off, and a
  // valid object without the expected content.
  server.AnswerRaw("GET /v2/account", R"({"user":5})");
  server.AnswerRaw("POST /v2/storage", "[1,2");
  server.AnswerRaw("PUT /v2/storage", "{}");

  EXPECT_FALSE(ReadAccount(*backend).ok);
  EXPECT_TRUE(logs.ContainsError("account read failed: the answer holds no user id"));
  EXPECT_EQ(Read(*backend, save).status, ReadStatus::Failed);
  EXPECT_TRUE(logs.ContainsError("read of saves/player failed: the answer is not a JSON object"));
  EXPECT_EQ(Write(*backend, save, "{}", "").status, WriteStatus::Failed);
  EXPECT_TRUE(logs.ContainsError("write of saves/player failed: the answer holds no acknowledgement"));
}

TEST_F(NakamaBackendTest, AnExpiredSessionIsRenewedOnceAndTheCallSentAgain) {
  auto backend = Connected(server.Url());
  // Leaves an object behind, so Found below proves that the repeated read really reached the same
  // account.
  ASSERT_EQ(Write(*backend, save, "{}", "").status, WriteStatus::Written);
  server.ExpireSessions();
  EXPECT_EQ(Read(*backend, save).status, ReadStatus::Found);
  // One login from Connected() and one renewal.
  EXPECT_EQ(server.Requests("POST", "/v2/account/authenticate/device").size(), 2u);
  // The renewal did not create the account; this connection's first login did.
  EXPECT_TRUE(backend->created());

  // A server that keeps refusing gets one renewal per refused call, not a loop.
  server.RefuseAllSessions();
  EXPECT_EQ(Read(*backend, save).status, ReadStatus::Failed);
  // One more than before: the read is refused, renewed once, refused again and then given up with
  // the server's message.
  EXPECT_EQ(server.Requests("POST", "/v2/account/authenticate/device").size(), 3u);
  EXPECT_TRUE(logs.ContainsError("read of saves/player failed: Auth token invalid"));
}

TEST_F(NakamaBackendTest, ServerClockIsTakenFromTheSessionsIssueTime) {
  // Set before the login, because the issue time is stamped into the token there.
  server.SetClock(unixNow + 3600);
  auto ahead = Connected(server.Url());
  EXPECT_EQ(ahead->ServerTime(), unixNow + 3600);
  unixNow += 10;
  // Only the device clock moved, by 10 s, and the server time follows from T+3600 to T+3610. The
  // backend thus keeps the difference found at login and adds it to its own clock.
  EXPECT_EQ(ahead->ServerTime(), unixNow + 3600);

  // Without an issue time in the token the device clock stands.
  server.SetClock(std::nullopt);
  auto plain = Connected(server.Url());
  EXPECT_EQ(plain->ServerTime(), unixNow);
}

TEST_F(NakamaBackendTest, StoppingFailsTheCallsInFlightAndDestroyingDropsThem) {
  auto backend = Connected(server.Url());
  std::optional<platform::ReadResult> read;
  // Called directly and not through Eventually(), so the request is still under way when the
  // connection is stopped.
  backend->ReadObject(save, [&](const platform::ReadResult& result) { read = result; });
  backend->Disconnect();
  // Even the failure caused by Disconnect() waits for a frame and is not delivered inside that
  // call.
  EXPECT_FALSE(read.has_value());
  Frames();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->status, ReadStatus::Failed);
  EXPECT_TRUE(logs.ContainsError("read of saves/player failed: the connection was stopped"));

  backend = Connected(server.Url());
  bool called = false;
  backend->ReadObject(save, [&](const platform::ReadResult&) { called = true; });
  backend.reset();
  // Destruction differs from stopping: the completion is not called at all, not even with a
  // failure. Several frames give a late one room to show up.
  for (int i = 0; i < 20; ++i) Frames();
  EXPECT_FALSE(called);
}

}  // namespace
