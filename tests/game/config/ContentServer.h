#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace config_test {

// A content server on the loopback: serves the texts it is given by path, answers 500 for paths
// told to fail and 404 for the rest, and counts every request.
class ContentServer {
 public:
  ContentServer();

  // `path` starts with "/".
  void Serve(const std::string& path, const std::string& text);
  void Fail(const std::string& path);
  // The paths asked for since the last call, in order.
  std::vector<std::string> TakeRequests();
  std::string BaseUrl() const { return _server.BaseUrl(); }

 private:
  std::mutex _mutex;
  std::map<std::string, std::string> _files;
  std::map<std::string, bool> _failing;
  std::vector<std::string> _requests;
  // Declared last: it stops, and its handlers end, before the maps they read go.
  testing_support::LoopbackServer _server;
};

}  // namespace config_test
