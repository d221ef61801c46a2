#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer(const Routes& routes) {
  routes(_server);
  // An idle kept-alive connection holds a server thread; keep that wait short so stopping is quick.
  _server.set_keep_alive_timeout(1);
  _port = _server.bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error("LoopbackServer: cannot bind a loopback port");
  _thread = std::thread([this] { _server.listen_after_bind(); });
  // The socket already accepts connections; wait for the loop so that Stop cannot come before it.
  while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

void LoopbackServer::Stop() {
  if (!_thread.joinable()) return;
  _server.stop();
  _thread.join();
}

}  // namespace testing_support
