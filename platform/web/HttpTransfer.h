#pragma once

#include <functional>
#include <memory>

#include <curl/curl.h>

#include "engine/routines/AsyncOperation.h"
#include "platform/web/HttpRequest.h"
#include "platform/web/HttpResponse.h"

namespace platform {

class HttpClient;

// The state one request shares between its client and its HttpOperation handle. Internal to
// platform/web.
struct HttpTransfer {
  enum class State {
    Running,    // in the client's multi handle
    Finished,   // result filled, delivery posted for the coming frame start
    Delivered,  // the completion ran
    Cancelled,  // the handle let go first: nothing more happens
  };

  HttpRequest request;
  HttpResponse response;
  std::function<void(const HttpResponse&)> onComplete;
  State state = State::Running;
  // Completed with the delivery, for routines that await the request.
  std::shared_ptr<engine::AsyncOperation> operation = std::make_shared<engine::AsyncOperation>();

  // Set while the transfer runs; the client clears it when it lets go.
  HttpClient* client = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // The last status line seen, for the text of an HTTP error.
  std::string statusLine;
  // The body went past the request's maxBodyBytes; the transfer was stopped.
  bool bodyTooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
