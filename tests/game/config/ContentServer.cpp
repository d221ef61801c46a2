/*
 * Answers requests from tables that the test changes while the server runs, so the handler and the
 * public methods take the same mutex.
 */
#include "tests/game/config/ContentServer.h"

#include <utility>

namespace config_test {

ContentServer::ContentServer()
    : _server([this](httplib::Server& server) {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
          std::lock_guard lock(_mutex);
          // Recorded before the answer is chosen, so failed and unknown paths show up in
          // TakeRequests too.
          _requests.push_back(request.path);
          // Checked before the file lookup: a path that has a text still answers 500 after Fail,
          // until Serve clears the mark.
          if (_failing[request.path]) {
            response.status = 500;
            return;
          }
          auto file = _files.find(request.path);
          if (file == _files.end()) {
            response.status = 404;
            return;
          }
          response.set_content(file->second, "application/json");
        });
      }) {}

void ContentServer::Serve(const std::string& path, const std::string& text) {
  std::lock_guard lock(_mutex);
  _files[path] = text;
  _failing[path] = false;
}

void ContentServer::Fail(const std::string& path) {
  std::lock_guard lock(_mutex);
  _failing[path] = true;
}

std::vector<std::string> ContentServer::TakeRequests() {
  std::lock_guard lock(_mutex);
  return std::exchange(_requests, {});
}

}  // namespace config_test
