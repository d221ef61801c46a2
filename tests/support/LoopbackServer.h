#pragma once

#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

// An HTTP server on 127.0.0.1 at a port the system picks, serving from its own thread while it lives.
//
//   LoopbackServer server([](httplib::Server& s) {
//     s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
//   });
//   client.Send(platform::HttpRequest::Get(server.Url("/hello")), ...);
//
// Handlers run on the server's threads. Stopping waits for running handlers, so a handler that
// blocks must be released first. Declare the server before any client that talks to it, so the
// client closes its connections before the server stops.
class LoopbackServer {
 public:
  using Routes = std::function<void(httplib::Server&)>;

  // Registers the routes, binds and starts serving before returning.
  explicit LoopbackServer(const Routes& routes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return _port; }
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;
  // BaseUrl() + path; `path` starts with "/".
  std::string Url(const std::string& path) const { return BaseUrl() + path; }

  // Stops serving; the destructor does it too.
  void Stop();

 private:
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
};

}  // namespace testing_support
