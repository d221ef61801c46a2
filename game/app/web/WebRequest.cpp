#include "game/app/web/WebRequest.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "platform/web/HttpClient.h"

namespace brelmoss {
namespace {

constexpr const char* kJson = "application/json";

struct Filed {
  std::shared_ptr<WebRequestTask> task;
  std::shared_ptr<IWebRequestHandler> handler;
};

// Every request still running, by the number it was sent under. Never destroyed, as the requests it
// holds would reach into the HTTP client's engine hooks while the program ends.
std::map<int, Filed>& IdToResult() {
  static auto* filed = new std::map<int, Filed>();
  // An engine reset aborts the client's transfers; their entries would never complete.
  static const int resetHook = engine::Engine::AddHook(engine::EngineHook::Reset, [] { filed->clear(); });
  (void)resetHook;
  return *filed;
}

int lastId = 0;

bool IsPlainHeaderValue(const std::string& value) {
  return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '\t';
  });
}

}  // namespace

void WebRequest::Get(const std::string& address, std::shared_ptr<IWebRequestHandler> handler) {
  SendAndCache(platform::HttpRequest::Get(address), std::move(handler));
}

void WebRequest::Put(const std::string& address, const std::string& text, std::shared_ptr<IWebRequestHandler> handler) {
  SendAndCache(platform::HttpRequest::Put(address, text), std::move(handler));
}

void WebRequest::Post(const std::string& address, const std::string& text,
                      std::shared_ptr<IWebRequestHandler> handler) {
  SendAndCache(platform::HttpRequest::Post(address, text, kJson), std::move(handler));
}

std::shared_ptr<WebRequestTask> WebRequest::GetAsync(const std::string& address) {
  return SendAndCacheAsync(platform::HttpRequest::Get(address));
}

std::shared_ptr<WebRequestTask> WebRequest::PutAsync(const std::string& address, const std::string& text) {
  return SendAndCacheAsync(platform::HttpRequest::Put(address, text, kJson));
}

std::shared_ptr<WebRequestTask> WebRequest::PostAsync(const std::string& address, const std::string& text) {
  return SendAndCacheAsync(platform::HttpRequest::Post(address, text, kJson));
}

void WebRequest::SetRequestHeader(platform::HttpRequest& request) {
  if (!IsPlainHeaderValue(requestHeader.value)) return;
  request.headerName = requestHeader.name;
  request.headerValue = requestHeader.value;
}

void WebRequest::SendAndCache(platform::HttpRequest request, std::shared_ptr<IWebRequestHandler> handler) {
  SetRequestHeader(request);
  Send(std::move(request), std::move(handler));
}

std::shared_ptr<WebRequestTask> WebRequest::SendAndCacheAsync(platform::HttpRequest request) {
  SetRequestHeader(request);
  return Send(std::move(request), nullptr);
}

std::shared_ptr<WebRequestTask> WebRequest::Send(platform::HttpRequest request,
                                                 std::shared_ptr<IWebRequestHandler> handler) {
  // Each request files under a number of its own, so two running requests never share an entry.
  const int id = ++lastId;
  auto task = std::make_shared<WebRequestTask>();
  task->_request = platform::HttpClient::Shared().Send(
      std::move(request), [id](const platform::HttpResponse&) { OnAsyncOperationComplete(id); });
  IdToResult().emplace(id, Filed{task, std::move(handler)});
  return task;
}

void WebRequest::OnAsyncOperationComplete(int id) {
  std::map<int, Filed>& running = IdToResult();
  auto found = running.find(id);
  if (found == running.end()) return;
  // Taken off first: the handler may send requests of its own.
  Filed filed = std::move(found->second);
  running.erase(found);
  filed.task->Complete();
  if (!filed.handler) return;
  const platform::HttpOperation& request = filed.task->request();
  if (request.response().error.empty()) {
    filed.handler->OnSuccess(request);
  } else {
    filed.handler->OnError(request);
  }
}

}  // namespace brelmoss
