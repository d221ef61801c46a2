/*
 * Sends real HTTP requests to a server on this machine and compares what arrived, what came back
 * and what was logged. The server answers with a one-line description of each request and also
 * stores it in Arrivals, from its own threads. Results reach the game side only while frames run,
 * so the tests wait with RunFramesUntil or AwaitResponse instead of blocking.
 * WebRequest::requestHeader is static and shared by the requests, so the fixture clears it around
 * each test.
 */
#include "game/app/web/WebRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/routines/Timing.h"
#include "game/app/web/AbstractWebRequestHandler.h"
#include "game/app/web/SlackWebHook.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using brelmoss::SlackWebHook;
using brelmoss::WebRequest;
using brelmoss::WebRequestTask;

// What the loopback server was sent, one line per request: method|Content-Type|X-Custom|Injected|path|body.
class Arrivals {
 public:
  // Called on server threads while the test thread may be reading, hence the lock.
  void Add(std::string line) {
    std::lock_guard lock(_mutex);
    _lines.push_back(std::move(line));
  }
  // Returns a copy made under the lock, so the caller can go through it while further requests
  // arrive.
  std::vector<std::string> Lines() {
    std::lock_guard lock(_mutex);
    return _lines;
  }
  void Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
  }

 private:
  std::mutex _mutex;
  std::vector<std::string> _lines;
};

// A header that was not sent leaves its field empty: a plain GET reads "GET||||/echo|". The
// Injected field shows whether a line break inside a header value managed to start a header of its
// own.
std::string Describe(const httplib::Request& req) {
  return req.method + "|" + req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Custom") + "|" +
         req.get_header_value("Injected") + "|" + req.path + "|" + req.body;
}

// Keeps the body of each success and counts errors. OnError also calls the base class, whose log
// output the failure test examines.
class RecordingHandler final : public brelmoss::AbstractWebRequestHandler {
 public:
  void OnSuccess(const platform::HttpOperation& request) override { successes.push_back(request.response().body); }
  void OnError(const platform::HttpOperation& request) override {
    ++errors;
    AbstractWebRequestHandler::OnError(request);
  }

  std::vector<std::string> successes;
  int errors = 0;
};

// Sample message for the Slack overload that takes an object. Visit hands over each name with its
// field, and its order is the order of the JSON keys: text, then channel.
struct SlackMessage {
  std::string text;
  std::string channel;
  template <class V>
  void Visit(V& v) {
    v("text", text);
    v("channel", channel);
  }
};

// The task is taken by value so that the suspended coroutine owns a share of it. The result is
// filled only after the wait ends, so has_value doubles as the signal that the request finished.
engine::Routine Await(std::shared_ptr<WebRequestTask> task, std::optional<platform::HttpResponse>* result) {
  co_await task;
  *result = task->request().response();
}

class WebRequestTest : public testing_support::EngineTest {
 protected:
  // One server for the suite: the game's shared HTTP client keeps its connections open.
  static void SetUpTestSuite() {
    // Created before the server, whose handlers write into it, and for the same reason deleted
    // after it.
    arrivals = new Arrivals();
    server = new testing_support::LoopbackServer([](httplib::Server& s) {
      auto echo = [](const httplib::Request& req, httplib::Response& res) {
        arrivals->Add(Describe(req));
        res.set_content(Describe(req), "text/plain");
      };
      s.Get("/echo", echo);
      s.Put("/echo", echo);
      s.Post("/echo", echo);
      s.Post(R"(/services/.*)", echo);
      // This route answers 404 with a body and records no arrival.
      s.Get(R"(/missing/.*)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such page", "text/plain");
      });
    });
  }
  static void TearDownTestSuite() {
    delete server;
    delete arrivals;
  }

  WebRequestTest() {
    // Cleared before the test as well as after it, so a header set elsewhere cannot show up in the
    // expected lines.
    WebRequest::requestHeader = {};
    arrivals->Clear();
  }
  ~WebRequestTest() override { WebRequest::requestHeader = {}; }

  // Steps frames until `done` holds. The limit only keeps a broken request from hanging the run.
  static bool RunFramesUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the first frame, so one that already holds costs no Step. The
    // short sleep gives the network threads time to work between frames.
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Awaits the task in a routine and gives what it ended with.
  static platform::HttpResponse AwaitResponse(std::shared_ptr<WebRequestTask> task) {
    std::optional<platform::HttpResponse> result;
    engine::Timing::RunCoroutine(Await(std::move(task), &result));
    // ASSERT_TRUE cannot be used in a function that returns a value. After a timeout the test is
    // marked as failed and goes on with a default response.
    EXPECT_TRUE(RunFramesUntil([&] { return result.has_value(); }));
    return result.value_or(platform::HttpResponse{});
  }

  static std::string Url(const std::string& path) { return server->Url(path); }

  static inline testing_support::LoopbackServer* server = nullptr;
  static inline Arrivals* arrivals = nullptr;
};

TEST_F(WebRequestTest, HandlerSendsArriveWithTheirMethodBodyAndType) {
  WebRequest::requestHeader = {"X-Custom", "Token 42"};
  auto handler = std::make_shared<RecordingHandler>();
  WebRequest::Get(Url("/echo"), handler);
  WebRequest::Put(Url("/echo"), "{\"a\":1}", handler);
  WebRequest::Post(Url("/echo"), "{\"b\":2}", handler);
  ASSERT_TRUE(RunFramesUntil([&] { return handler->successes.size() == 3; }));

  std::vector<std::string> answers = handler->successes;
  // The three requests are under way together and may finish in any order, so the answers are
  // sorted before comparing.
  std::sort(answers.begin(), answers.end());
  // Put with a handler sends no Content-Type, unlike PutAsync in the next test, which sends
  // application/json.
  EXPECT_EQ(answers, (std::vector<std::string>{
                         "GET||Token 42||/echo|",
                         "POST|application/json|Token 42||/echo|{\"b\":2}",
                         "PUT||Token 42||/echo|{\"a\":1}",
                     }));
  EXPECT_EQ(handler->errors, 0);
}

TEST_F(WebRequestTest, AwaitableSendsGiveTheFinishedRequest) {
  struct Case {
    // Holds a function, not a task, so each request starts in its own turn of the loop and not
    // while the table is built.
    std::function<std::shared_ptr<WebRequestTask>()> send;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {[] { return WebRequest::GetAsync(Url("/echo")); }, "GET||||/echo|"},
      {[] { return WebRequest::PutAsync(Url("/echo"), "[1]"); }, "PUT|application/json|||/echo|[1]"},
      {[] { return WebRequest::PostAsync(Url("/echo"), "[2]"); }, "POST|application/json|||/echo|[2]"},
  };
  for (const Case& c : cases) {
    const platform::HttpResponse response = AwaitResponse(c.send());
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.body, c.answer);
  }

  const platform::HttpResponse missing = AwaitResponse(WebRequest::GetAsync(Url("/missing/page")));
  // A 404 is still a complete answer: the flag is set, and code and body are kept.
  EXPECT_TRUE(missing.isHttpError);
  EXPECT_EQ(missing.responseCode, 404);
  EXPECT_EQ(missing.body, "no such page");
}

TEST_F(WebRequestTest, TheHeaderGoesOnlyWithAValueOfLettersDigitsAndBlanks) {
  struct Case {
    std::string value;
    std::string arrived;
  };
  // A refused value drops the header but not the request. "a/b" and "key=value" fail on one
  // character each, and the last value would add a second header line if it were sent as it is. An
  // empty value and a missing header look the same here, since Describe gives an empty field for
  // both.
  const std::vector<Case> cases = {
      {"Token 42", "Token 42"}, {"tab\there", "tab\there"}, {"", ""}, {"a/b", ""},
      {"key=value", ""},        {"x\r\nInjected: yes", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.value));
    WebRequest::requestHeader = {"X-Custom", c.value};
    const platform::HttpResponse response = AwaitResponse(WebRequest::GetAsync(Url("/echo")));
    EXPECT_EQ(response.body, "GET||" + c.arrived + "||/echo|");
  }
}

TEST_F(WebRequestTest, FailuresReachOnErrorWhoseLogKeepsPathAndQueryOut) {
  auto handler = std::make_shared<RecordingHandler>();
  // Credentials, path and query may all hold keys.
  const std::string withKeys =
      "http://user:password@" + server->BaseUrl().substr(7) + "/missing/secret-path?key=hidden";
  WebRequest::Get(withKeys, handler);
  ASSERT_TRUE(RunFramesUntil([&] { return handler->errors == 1; }));
  EXPECT_TRUE(handler->successes.empty());
  // The log names only scheme, host and port, followed by the code and the status line.
  EXPECT_TRUE(logs.ContainsError("Web request to " + server->BaseUrl() +
                                 " failed with response code 404\nHTTP/1.1 404 Not Found"));

  // A port nobody listens on any more: a network error, code 0.
  std::string closed;
  {
    // The server lives just for this block. It provides a real port, which is closed again by the
    // time the request goes out.
    testing_support::LoopbackServer gone([](httplib::Server&) {});
    closed = gone.Url("/secret-path");
  }
  WebRequest::Post(closed, "{}", handler);
  ASSERT_TRUE(RunFramesUntil([&] { return handler->errors == 2; }));
  EXPECT_TRUE(logs.ContainsError("failed with response code 0\n"));
  // Goes through the log of both failures; "secret-path" is part of both addresses.
  for (const auto& line : logs.Lines()) {
    EXPECT_EQ(line.text.find("secret-path"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("hidden"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("password"), std::string::npos) << line.text;
  }
}

TEST_F(WebRequestTest, ARequestRunsToItsEndWhenNobodyKeepsItsTask) {
  (void)WebRequest::PostAsync(Url("/echo"), "fire and forget");
  // With the task dropped there is nothing to await, so the test watches for the arrival at the
  // server.
  ASSERT_TRUE(RunFramesUntil([] { return !arrivals->Lines().empty(); }));
  EXPECT_EQ(arrivals->Lines()[0], "POST|application/json|||/echo|fire and forget");
}

TEST_F(WebRequestTest, SlackPostsCarryJsonAndLeaveTheRequestHeaderAlone) {
  WebRequest::requestHeader = {"X-Custom", "Token 42"};
  const std::string hook = Url("/services/T000/B000/hooksecret");
  EXPECT_EQ(AwaitResponse(SlackWebHook::PostToSlack(hook, "{\"text\":\"hello\"}")).responseCode, 200);
  EXPECT_EQ(AwaitResponse(SlackWebHook::PostToSlack(hook, SlackMessage{"Match ended", "#ops"})).responseCode, 200);

  // Each post was awaited before the next, so the order is fixed and needs no sorting. The empty
  // third field shows that X-Custom stayed behind.
  EXPECT_EQ(arrivals->Lines(), (std::vector<std::string>{
                                   "POST|application/json|||/services/T000/B000/hooksecret|{\"text\":\"hello\"}",
                                   "POST|application/json|||/services/T000/B000/hooksecret|"
                                   "{\"text\":\"Match ended\",\"channel\":\"#ops\"}",
                               }))
      << "the header, meant for other services, is not sent to the hook";
  EXPECT_EQ(WebRequest::requestHeader.value, "Token 42");
  EXPECT_EQ(AwaitResponse(WebRequest::GetAsync(Url("/echo"))).body, "GET||Token 42||/echo|")
      << "later requests still carry it";
  // The path of a hook is what grants access to it, so it must not appear in the log.
  for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find("hooksecret"), std::string::npos) << line.text;
}

}  // namespace
