/*
 * Runs HttpClient against a real server on the loopback address. Send returns a handle at once,
 * the transfer advances while frames are stepped, and the completion runs at a frame start;
 * dropping or cancelling the handle stops it. The server's handlers run outside the frame loop, so
 * a gate and an atomic counter let a test hold a request at a known point. The tests that expect
 * no callback then send another request, which gives a wrong callback time to show itself.
 */
#include "platform/web/HttpClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/core/Engine.h"
#include "engine/routines/Timing.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/RunFramesUntil.h"

namespace {

using testing_support::RunFramesUntil;

using platform::HttpClient;
using platform::HttpOperation;
using platform::HttpRequest;
using platform::HttpResponse;

// Holds server handlers until the test lets them go.
class Gate {
 public:
  void Open() {
    std::lock_guard lock(_mutex);
    // The gate never closes again, so a handler that arrives later passes straight through.
    _open = true;
    _changed.notify_all();
  }
  void Wait() {
    std::unique_lock lock(_mutex);
    // The predicate covers both a gate that was already open and a wake-up without cause. After 30
    // seconds the wait gives up, so a forgotten gate cannot hold a server thread for ever.
    _changed.wait_for(lock, std::chrono::seconds(30), [this] { return _open; });
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _open = false;
};

// 3 x 2 pixels, each channel distinct, alpha included.
const std::vector<std::uint8_t> kPixels = {
    255, 0,  0,  255, 0,  255, 0,  128, 0,   0,   255, 0,    // top row
    10,  20, 30, 40,  50, 60,  70, 80,  200, 210, 220, 230,  // bottom row
};

std::string EncodePng() {
  std::string png;
  // The encoder writes through a plain function pointer, so the lambda captures nothing and gets
  // the string as its first argument. The numbers are width 3, height 2, 4 channels and 12 bytes
  // per row.
  stbi_write_png_to_func(
      [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
      &png, 3, 2, 4, kPixels.data(), 3 * 4);
  return png;
}

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  // i * 7 alone would repeat every 256 bytes. The slow term i / 251 breaks this up: byte 0 is 0
  // but byte 256 is (1792 + 1) & 0xff = 1, so a block that is lost or swapped shows in a
  // comparison.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return bytes;
}

// The length is given because the text begins with a zero byte; without it the string would end
// there and be empty.
const std::string kBinary("\x00\x01\x7f\x80\xff\r\n\x00", 8);
// 8388611 bytes, three more than the 8 MiB limit used below, and not a multiple of the 64 KiB
// pieces of /chunked.
const std::string kLarge = Pattern(8 * 1024 * 1024 + 3);

// Fetches `url` from inside a routine and keeps the body.
engine::Routine Fetch(HttpClient* client, std::string url, std::string* body, bool* completed) {
  // The handle is a local of the routine, so killing the routine destroys it and thereby cancels
  // the transfer. The url is taken by value because the routine runs on after the caller's text is
  // gone; the pointers must stay valid for as long as it runs.
  HttpOperation operation =
      client->Send(HttpRequest::Get(url), [completed](const HttpResponse&) { *completed = true; });
  co_await operation.asyncOperation();
  *body = operation.response().body;
}

class HttpClientTest : public testing_support::EngineTest {
 protected:
  // Releases handlers still held in /slow, so that stopping the server need not wait for the
  // gate's 30 seconds.
  void TearDown() override { slow.Open(); }

  // Sends and steps frames until the completion has run; the response it was given.
  HttpResponse SendAndWait(HttpRequest request) {
    std::optional<HttpResponse> received;
    // The handle has to stay alive during the wait, since dropping it would cancel the request.
    HttpOperation operation = client.Send(std::move(request), [&](const HttpResponse& r) { received = r; });
    EXPECT_TRUE(RunFramesUntil([&] { return received.has_value(); })) << operation.url();
    // If the frames run out, the expectation above has already failed, and an empty response lets
    // the caller carry on without reading an empty optional.
    return received.value_or(HttpResponse{});
  }

  // The gate, the counter and the picture are declared before the server because its handlers use
  // them: members are destroyed in reverse order, so the server goes first.
  Gate slow;
  std::atomic<int> slowRequests = 0;
  const std::string png = EncodePng();
  testing_support::LoopbackServer server{[this](httplib::Server& s) {
    s.Get("/text",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, loopback", "text/plain"); });
    s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kBinary, "application/octet-stream");
    });
    s.Get("/large",
          [](const httplib::Request&, httplib::Response& res) { res.set_content(kLarge, "application/octet-stream"); });
    // The same bytes without a declared length, in pieces.
    s.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= kLarge.size()) {
          sink.done();
        } else {
          // The body goes out as 128 pieces of 64 KiB and a last one of 3 bytes; the next call
          // finds the offset at the end and closes the stream.
          sink.write(kLarge.data() + offset, std::min<std::size_t>(64 * 1024, kLarge.size() - offset));
        }
        return true;
      });
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    s.Get("/picture.png",
          [this](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Counting before the wait tells a test that sees 1 that the request has reached the server
      // and is being held, or is about to be.
      ++slowRequests;
      slow.Wait();
      res.set_content("late", "text/plain");
    });
    // Answers with what arrived: method|Content-Type|X-Custom|Injected|body.
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
      // The Injected column stays empty unless a header value managed to break out into a header
      // of its own.
      res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Custom") +
                          "|" + req.get_header_value("Injected") + "|" + req.body,
                      "application/octet-stream");
    };
    s.Get("/echo", echo);
    s.Put("/echo", echo);
    s.Post("/echo", echo);
  }};
  // After the server: closes its connections before the server stops.
  HttpClient client;
};

TEST_F(HttpClientTest, ServerAnswersArriveWithCodeBodyAndErrorFlags) {
  struct Case {
    std::string path;
    long code;
    std::string body;
    bool httpError;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"/text", 200, "hello, loopback", false, ""},
      {"/bytes", 200, kBinary, false, ""},
      {"/missing", 404, "no such page", true, "HTTP/1.1 404 Not Found"},
      {"/broken", 500, "boom", true, "HTTP/1.1 500 Internal Server Error"},
  };
  // All in flight at once on the one multi handle.
  std::vector<std::optional<HttpResponse>> received(cases.size());
  // The handles are kept until all answers are in, because a dropped one would cancel its request.
  // The list of results has its full size from the start, so each callback can write to its own
  // index.
  std::vector<HttpOperation> operations;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    operations.push_back(client.Send(HttpRequest::Get(server.Url(cases[i].path), 5),
                                     [&received, i](const HttpResponse& r) { received[i] = r; }));
  }
  ASSERT_TRUE(RunFramesUntil(
      [&] { return std::all_of(received.begin(), received.end(), [](auto& r) { return r.has_value(); }); }));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    const HttpResponse& response = *received[i];
    EXPECT_EQ(response.responseCode, cases[i].code);
    EXPECT_EQ(response.Text(), cases[i].body);
    EXPECT_EQ(std::string(response.Bytes().begin(), response.Bytes().end()), cases[i].body);
    // An answer with status 404 or 500 is still a completed transfer: it sets isHttpError and
    // keeps its body, but is no network error.
    EXPECT_FALSE(response.isNetworkError);
    EXPECT_EQ(response.isHttpError, cases[i].httpError);
    EXPECT_EQ(response.error, cases[i].error);
    EXPECT_TRUE(operations[i].isDone());
    EXPECT_EQ(operations[i].response().body, cases[i].body);
  }
}

TEST_F(HttpClientTest, ABodyPastTheRequestsLimitEndsTheTransferAsANetworkError) {
  struct Case {
    const char* path;
    std::size_t limit;
    bool refused;
  };
  // The body is 8388611 bytes. A limit of 8388608 refuses it both with a declared length and in
  // pieces, where the size is not known beforehand. A limit equal to the size lets it pass, and 0
  // means no limit.
  const Case cases[] = {
      {"/large", 8 * 1024 * 1024, true},
      {"/chunked", 8 * 1024 * 1024, true},
      {"/large", kLarge.size(), false},
      {"/chunked", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
    HttpResponse response = SendAndWait(HttpRequest::Get(server.Url(c.path), 20, c.limit));
    EXPECT_EQ(response.isNetworkError, c.refused);
    if (c.refused) {
      EXPECT_EQ(response.error, "the answer is larger than 8388608 bytes");
      // What had arrived before the limit was passed is thrown away, so a caller never sees a
      // cut-off body.
      EXPECT_TRUE(response.body.empty());
    } else {
      EXPECT_EQ(response.body.size(), kLarge.size());
    }
  }
}

TEST_F(HttpClientTest, FailedTransfersReportANetworkErrorWithCurlsText) {
  testing_support::RefusingPort refusing;
  struct Case {
    std::string name;
    std::string url;
    double timeoutSeconds;
    std::string errorPart;
  };
  // The time-out row's handler stays held in the gate while the other rows run. The file address
  // must fail because of its scheme, even where such a file exists.
  const std::vector<Case> cases = {
      {"time-out", server.Url("/slow"), 0.3, "timed out"},
      {"refused connection", refusing.Url() + "/", 0, "Couldn't connect to server"},
      {"address that is not http", "file:///etc/hostname", 0, "\"file\""},
      {"malformed address", "http://", 0, "URL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request = HttpRequest::Get(c.url, c.timeoutSeconds);
    HttpResponse response = SendAndWait(request);
    EXPECT_TRUE(response.isNetworkError);
    EXPECT_FALSE(response.isHttpError);
    EXPECT_EQ(response.responseCode, 0);
    EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
    EXPECT_TRUE(response.body.empty());
  }
}

TEST_F(HttpClientTest, BodyContentTypeAndHeaderReachTheServer) {
  struct Case {
    std::string name;
    HttpRequest request;
    std::string arrived;
    bool headerDropped;
  };
  // Takes the request by value and returns the changed copy, so a row can build it in a single
  // expression.
  auto withHeader = [](HttpRequest request, std::string name, std::string value) {
    request.headerName = std::move(name);
    request.headerValue = std::move(value);
    return request;
  };
  const std::string echo = server.Url("/echo");
  // In the last two rows the whole header is dropped, not shortened, and the request still goes
  // out: it arrives as GET with all other columns empty.
  const std::vector<Case> cases = {
      {"PUT of JSON text",
       withHeader(HttpRequest::Put(echo, R"({"a":1})", "application/json"), "X-Custom", "Bearer abc 123"),
       R"(PUT|application/json|Bearer abc 123||{"a":1})", false},
      {"POST of bytes", HttpRequest::Post(echo, kBinary, "application/octet-stream"),
       "POST|application/octet-stream|||" + kBinary, false},
      {"POST without body or type", HttpRequest::Post(echo, ""), "POST||||", false},
      {"GET with header", withHeader(HttpRequest::Get(echo), "X-Custom", "token"), "GET||token||", false},
      {"value with a line break", withHeader(HttpRequest::Get(echo), "X-Custom", "v\r\nInjected: yes"), "GET||||",
       true},
      {"name that is not a token", withHeader(HttpRequest::Get(echo), "X-Custom: x\r\nInjected", "yes"), "GET||||",
       true},
  };
  int dropped = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResponse response = SendAndWait(c.request);
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.body, c.arrived);
    // Adds 1 for a row whose header is dropped, which comes to 2, and the log must hold exactly
    // that many warnings.
    dropped += c.headerDropped;
  }
  EXPECT_EQ(logs.Count(engine::LogType::Warning), dropped);
  EXPECT_TRUE(logs.ContainsWarning("HTTP request header \"X-Custom\" dropped"));
  // The warnings must not repeat the rejected value, nor a name that is no valid token, since both
  // contain line breaks.
  EXPECT_FALSE(logs.ContainsWarning("Injected"));
}

TEST_F(HttpClientTest, LargeBodiesArriveWhole) {
  HttpResponse download = SendAndWait(HttpRequest::Get(server.Url("/large")));
  EXPECT_EQ(download.body.size(), kLarge.size());
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of binary data.
  EXPECT_TRUE(download.body == kLarge);

  const std::string upload = Pattern(5 * 1024 * 1024 + 1);
  HttpResponse echoed = SendAndWait(HttpRequest::Post(server.Url("/echo"), upload, "application/octet-stream"));
  // The echo puts method, content type and two empty header columns before the body, so the answer
  // is longer than the upload by that prefix.
  EXPECT_EQ(echoed.body.size(), upload.size() + std::string("POST|application/octet-stream|||").size());
  EXPECT_TRUE(echoed.body == "POST|application/octet-stream|||" + upload);
}

TEST_F(HttpClientTest, PictureRequestsDecodeTheBodyIntoATexture) {
  HttpResponse picture = SendAndWait(HttpRequest::GetPicture(server.Url("/picture.png")));
  ASSERT_NE(picture.texture, nullptr) << picture.error;
  EXPECT_EQ(picture.texture->width(), 3);
  EXPECT_EQ(picture.texture->height(), 2);
  // The texture counts rows from the bottom; the picture file from the top.
  std::vector<std::uint8_t> bottomRowFirst(kPixels.begin() + 12, kPixels.end());
  // A row is 3 pixels of 4 bytes, so byte 12 starts the bottom row. The expected order is bytes 12
  // to 23, then 0 to 11.
  bottomRowFirst.insert(bottomRowFirst.end(), kPixels.begin(), kPixels.begin() + 12);
  std::span<const engine::Color32> pixels = picture.texture->GetPixels32();
  // Comparing raw bytes also covers the top right pixel, whose blue must survive although its
  // alpha is 0.
  EXPECT_EQ(std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                      reinterpret_cast<const std::uint8_t*>(pixels.data() + pixels.size())),
            bottomRowFirst);
  EXPECT_EQ(picture.error, "");

  struct Case {
    std::string path;
    bool httpError;
    std::string error;
  };
  // A body that is no picture fails without an HTTP error. For a 404 the status line stays as the
  // error, because its body is not decoded at all.
  const std::vector<Case> failures = {
      {"/text", false, "Cannot decode picture"},
      {"/missing", true, "HTTP/1.1 404 Not Found"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.path);
    HttpResponse response = SendAndWait(HttpRequest::GetPicture(server.Url(c.path)));
    EXPECT_EQ(response.texture, nullptr);
    EXPECT_FALSE(response.isNetworkError);
    EXPECT_EQ(response.isHttpError, c.httpError);
    EXPECT_EQ(response.error, c.error);
  }
  // Only the body that was not a picture reached the decoder.
  EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(logs.ContainsError("Texture2D.LoadImage: cannot decode the picture"));
}

TEST_F(HttpClientTest, CompletionRunsAtALaterFrameStartNeverInsideTheSendingCall) {
  bool first = false;
  bool second = false;
  HttpOperation later;
  // This address fails without any network traffic, so its result is ready as early as possible
  // and would expose a completion run inside Send.
  HttpOperation operation = client.Send(HttpRequest::Get("file:///etc/hostname"), [&](const HttpResponse&) {
    first = true;
    // Assigning to the outer variable keeps the second request alive after the completion returns;
    // a local handle would cancel it on the way out.
    later = client.Send(HttpRequest::Get("file:///etc/hostname"), [&](const HttpResponse&) { second = true; });
  });
  EXPECT_FALSE(first);
  EXPECT_FALSE(operation.isDone());

  ASSERT_TRUE(RunFramesUntil([&] { return first; }));
  EXPECT_FALSE(second) << "a request sent by a completion finished in that same frame start";
  EXPECT_FALSE(later.isDone());
  ASSERT_TRUE(RunFramesUntil([&] { return second; }));
  EXPECT_TRUE(later.isDone());
}

TEST_F(HttpClientTest, DroppingTheHandleCancelsTheTransfer) {
  bool cancelledRan = false;
  HttpOperation running =
      client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { cancelledRan = true; });
  HttpOperation unsent =
      client.Send(HttpRequest::Get(server.Url("/text")), [&](const HttpResponse&) { cancelledRan = true; });
  // This request is cancelled before any frame has been stepped, the other one while the server is
  // holding it, so both stages are covered.
  unsent.Cancel();
  ASSERT_TRUE(RunFramesUntil([&] { return slowRequests == 1; }));
  // Assigning an empty handle drops the old one. The gate opens after that, so the server does
  // answer, but to a request nobody wants any more.
  running = HttpOperation();
  slow.Open();

  // A later request on the same client completes only after the dropped ones would have.
  EXPECT_EQ(SendAndWait(HttpRequest::Get(server.Url("/text"))).body, "hello, loopback");
  EXPECT_FALSE(cancelledRan);
  EXPECT_FALSE(running.isDone());
  EXPECT_FALSE(unsent.isDone());
}

TEST_F(HttpClientTest, AHandleDroppedByACompletionOfTheSameFrameGetsNoCallback) {
  // Both fail at their first poll, so both results wait for the same frame start; whichever
  // completion runs first drops the other's handle.
  int completions = 0;
  // Both handles exist before either request is sent, because each completion refers to the
  // other's.
  HttpOperation a;
  HttpOperation b;
  a = client.Send(HttpRequest::Get("file:///etc/hostname"), [&](const HttpResponse&) {
    ++completions;
    b = HttpOperation();
  });
  b = client.Send(HttpRequest::Get("file:///etc/hostname"), [&](const HttpResponse&) {
    ++completions;
    a = HttpOperation();
  });
  ASSERT_TRUE(RunFramesUntil([&] { return completions > 0; }));
  EXPECT_EQ(SendAndWait(HttpRequest::Get(server.Url("/text"))).body, "hello, loopback");
  // Exactly one may run: a second completion would mean that a result already waiting was
  // delivered after its handle had gone.
  EXPECT_EQ(completions, 1);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsItsTransfers) {
  bool ran = false;
  // A client of its own can be destroyed while the fixture's client stays usable for the check
  // afterwards.
  auto other = std::make_unique<HttpClient>();
  HttpOperation operation =
      other->Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { ran = true; });
  ASSERT_TRUE(RunFramesUntil([&] { return slowRequests == 1; }));
  other.reset();
  slow.Open();

  EXPECT_EQ(SendAndWait(HttpRequest::Get(server.Url("/text"))).body, "hello, loopback");
  EXPECT_FALSE(ran);
  EXPECT_FALSE(operation.isDone());
  // The handle has outlived its client here, and cancelling it must do nothing.
  operation.Cancel();
}

TEST_F(HttpClientTest, ARoutineAwaitsTheRequestAndStopsItWhenKilled) {
  std::string body;
  bool completed = false;
  engine::Timing::RunCoroutine(Fetch(&client, server.Url("/text"), &body, &completed));
  // The body is copied when the routine resumes, so a filled body means that the await has ended;
  // the completion must have run as well.
  ASSERT_TRUE(RunFramesUntil([&] { return !body.empty(); }));
  EXPECT_EQ(body, "hello, loopback");
  EXPECT_TRUE(completed);

  std::string lost;
  bool lostCompleted = false;
  engine::CoroutineHandle fetching =
      engine::Timing::RunCoroutine(Fetch(&client, server.Url("/slow"), &lost, &lostCompleted));
  ASSERT_TRUE(RunFramesUntil([&] { return slowRequests == 1; }));
  // Killing the routine destroys its local handle, so neither the completion nor the line after
  // the await may run once the gate opens.
  engine::Timing::KillCoroutines(fetching);
  slow.Open();
  EXPECT_EQ(SendAndWait(HttpRequest::Get(server.Url("/text"))).body, "hello, loopback");
  EXPECT_FALSE(lostCompleted);
  EXPECT_TRUE(lost.empty());
}

TEST_F(HttpClientTest, AnEngineResetAbortsRunningTransfersAndTheClientGoesOn) {
  bool ran = false;
  HttpOperation operation =
      client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { ran = true; });
  ASSERT_TRUE(RunFramesUntil([&] { return slowRequests == 1; }));
  // The reset comes while the server holds the request. Its completion must never run, yet the
  // same client object has to accept the next request without being rebuilt.
  engine::Engine::Reset();
  slow.Open();

  EXPECT_EQ(SendAndWait(HttpRequest::Get(server.Url("/text"))).body, "hello, loopback");
  EXPECT_FALSE(ran);
  EXPECT_FALSE(operation.isDone());
}

}  // namespace
