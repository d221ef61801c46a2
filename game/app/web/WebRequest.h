#pragma once

#include <memory>
#include <string>

#include "engine/routines/AsyncOperation.h"
#include "game/app/web/IWebRequestHandler.h"
#include "platform/web/HttpOperation.h"
#include "platform/web/HttpRequest.h"

namespace brelmoss {

// A request sent by one of WebRequest's awaitable operations. A routine waits for it with
// `co_await task;`; then request() holds the outcome, failures included. The request runs to its
// end even when nobody keeps the task.
class WebRequestTask final : public engine::AsyncOperation {
 public:
  const platform::HttpOperation& request() const { return _request; }

 private:
  friend class WebRequest;
  platform::HttpOperation _request;
};

// GET, PUT and POST through the game's HTTP client, reported to a handler or awaited as a task.
// Results arrive on the main thread at the start of a later frame. HTTP and network failures are
// never thrown: a handler gets OnError, a task ends with the request's error flags set. Addresses
// come from the callers.
class WebRequest {
 public:
  struct RequestHeader {
    std::string name;
    std::string value;
  };

  // Sent with every later request, but only while its value is non-empty and holds nothing but
  // ASCII letters, digits, spaces and tabs; otherwise requests go without it. Empty at first.
  static inline RequestHeader requestHeader;

  // A null handler sends all the same and hears nothing.
  static void Get(const std::string& address, std::shared_ptr<IWebRequestHandler> handler);
  // The text as the body, with no content type.
  static void Put(const std::string& address, const std::string& text, std::shared_ptr<IWebRequestHandler> handler);
  // The text as the body, typed "application/json".
  static void Post(const std::string& address, const std::string& text, std::shared_ptr<IWebRequestHandler> handler);

  static std::shared_ptr<WebRequestTask> GetAsync(const std::string& address);
  // The text as the body, typed "application/json".
  static std::shared_ptr<WebRequestTask> PutAsync(const std::string& address, const std::string& text);
  static std::shared_ptr<WebRequestTask> PostAsync(const std::string& address, const std::string& text);

 private:
  friend class SlackWebHook;

  // Puts requestHeader on the request when the header rule above lets it.
  static void SetRequestHeader(platform::HttpRequest& request);
  static void SendAndCache(platform::HttpRequest request, std::shared_ptr<IWebRequestHandler> handler);
  static std::shared_ptr<WebRequestTask> SendAndCacheAsync(platform::HttpRequest request);
  // Sends the request as it stands and files it, with its handler, until it completes.
  static std::shared_ptr<WebRequestTask> Send(platform::HttpRequest request,
                                              std::shared_ptr<IWebRequestHandler> handler);
  static void OnAsyncOperationComplete(int id);
};

}  // namespace brelmoss
