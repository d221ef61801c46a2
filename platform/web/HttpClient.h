#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <curl/curl.h>

#include "platform/web/HttpOperation.h"
#include "platform/web/HttpRequest.h"
#include "platform/web/HttpResponse.h"

namespace platform {

struct HttpTransfer;

// Sends HTTP requests on libcurl's multi interface without ever blocking the frame: while any
// transfer runs, the client polls once per frame start through engine::Dispatcher and advances
// every transfer as far as it can go without waiting. A completion runs on the main thread at the
// start of a frame that follows the Send call, never inside it. Redirects are not followed, only
// http and https addresses are accepted, and certificates are always checked.
// engine::Engine::Reset aborts every running transfer, as it belongs to the session that ended.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  HttpClient();
  // Aborts whatever still runs; those completions never run. Handles may outlive the client.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The game's client. It lives until the process ends.
  static HttpClient& Shared();

  // Starts the transfer; `onComplete` (may be empty) runs once with the result, unless the
  // returned handle is dropped or cancelled first.
  [[nodiscard]] HttpOperation Send(HttpRequest request, Completion onComplete = {});

 private:
  friend class HttpOperation;

  void Poll();
  void Finish(const std::shared_ptr<HttpTransfer>& transfer, CURLcode result);
  // Frees the transfer's curl handles and forgets the client.
  void Release(HttpTransfer& transfer);
  // Releases the transfer and takes it off the running list.
  void Detach(HttpTransfer& transfer);
  void AbortAll();
  void UpdatePoller();

  CURLM* _multi = nullptr;
  int _poller = 0;
  int _resetHook = 0;
  std::vector<std::shared_ptr<HttpTransfer>> _running;
};

}  // namespace platform
