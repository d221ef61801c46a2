#include "platform/web/HttpClient.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Engine.h"
#include "platform/web/HttpTransfer.h"

namespace platform {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
      engine::Debug::LogError(std::string("HTTP client could not start libcurl: ") + curl_easy_strerror(result));
    }
  });
}

std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<HttpTransfer*>(user);
  const std::size_t limit = transfer->request.maxBodyBytes;
  if (limit > 0 && transfer->response.body.size() + size * count > limit) {
    // Taking less than offered makes curl stop the transfer.
    transfer->bodyTooLarge = true;
    return 0;
  }
  transfer->response.body.append(data, size * count);
  return size * count;
}

// Keeps the status line of the last response, which becomes the text of an HTTP error.
std::size_t ReceiveHeader(char* data, std::size_t size, std::size_t count, void* user) {
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    static_cast<HttpTransfer*>(user)->statusLine = line;
  }
  return size * count;
}

bool IsHeaderName(std::string_view name) {
  constexpr std::string_view kPunctuation = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kPunctuation.find(c) != std::string_view::npos;
  });
}

bool IsHeaderValue(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Builds the easy handle for the transfer's request. On failure returns curl's reason.
CURLcode Configure(HttpTransfer& transfer) {
  const HttpRequest& request = transfer.request;
  transfer.easy = curl_easy_init();
  if (!transfer.easy) return CURLE_FAILED_INIT;

  CURLcode result = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (result == CURLE_OK) result = curl_easy_setopt(transfer.easy, option, value);
  };
  auto header = [&](const std::string& line) {
    curl_slist* grown = curl_slist_append(transfer.headers, line.c_str());
    if (!grown)
      result = CURLE_OUT_OF_MEMORY;
    else
      transfer.headers = grown;
  };

  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  // Signals cannot reach a game's main loop safely; the threaded resolver needs none.
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_ERRORBUFFER, transfer.errorBuffer);
  set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
  set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
  if (request.timeoutSeconds > 0) {
    set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000.0)));
  }
  // A declared length past the limit is refused before the body comes.
  if (request.maxBodyBytes > 0) set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));

  if (request.method == HttpMethod::Get) {
    set(CURLOPT_HTTPGET, 1L);
  } else {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_POSTFIELDS, request.body.data());
    if (request.method == HttpMethod::Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
    // Without a type of our own curl would label the body as a form.
    header(request.contentType.empty() ? "Content-Type:" : "Content-Type: " + request.contentType);
    // A large body would otherwise wait for the server's go-ahead.
    header("Expect:");
  }
  if (!request.headerName.empty()) {
    if (IsHeaderName(request.headerName) && IsHeaderValue(request.headerValue)) {
      header(request.headerName + ": " + request.headerValue);
    } else {
      // Neither the address nor the value is logged: either may carry a key.
      engine::Debug::LogWarning("HTTP request header \"" +
                                std::string(IsHeaderName(request.headerName) ? request.headerName : "?") +
                                "\" dropped: its name or value is not allowed in a header");
    }
  }
  if (transfer.headers) set(CURLOPT_HTTPHEADER, transfer.headers);
  return result;
}

// The completion runs at the coming frame start, unless the handle lets go before.
void Deliver(const std::shared_ptr<HttpTransfer>& transfer) {
  transfer->state = HttpTransfer::State::Finished;
  engine::Dispatcher::Post([transfer] {
    if (transfer->state != HttpTransfer::State::Finished) return;
    transfer->state = HttpTransfer::State::Delivered;
    transfer->operation->Complete();
    HttpClient::Completion onComplete = std::move(transfer->onComplete);
    transfer->onComplete = nullptr;
    if (onComplete) onComplete(transfer->response);
  });
}

}  // namespace

HttpClient::HttpClient() {
  InitCurlOnce();
  _multi = curl_multi_init();
  if (!_multi) engine::Debug::LogError("HTTP client could not start: curl_multi_init failed");
  // The reset has already dropped the poll; AbortAll lets go of its handle too.
  _resetHook = engine::Engine::AddHook(engine::EngineHook::Reset, [this] { AbortAll(); });
}

HttpClient::~HttpClient() {
  engine::Engine::RemoveHook(_resetHook);
  AbortAll();
  if (_multi) curl_multi_cleanup(_multi);
}

HttpClient& HttpClient::Shared() {
  // Never destroyed: at exit the engine's dispatcher and hooks it would unregister from may be gone.
  static HttpClient* shared = new HttpClient();
  return *shared;
}

HttpOperation HttpClient::Send(HttpRequest request, Completion onComplete) {
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->request = std::move(request);
  transfer->onComplete = std::move(onComplete);

  CURLcode result = _multi ? Configure(*transfer) : CURLE_FAILED_INIT;
  if (result == CURLE_OK && curl_multi_add_handle(_multi, transfer->easy) != CURLM_OK) result = CURLE_FAILED_INIT;
  if (result != CURLE_OK) {
    engine::Debug::LogError(std::string("HTTP request could not be started: ") + curl_easy_strerror(result));
    if (transfer->easy) curl_easy_cleanup(transfer->easy);
    transfer->easy = nullptr;
    curl_slist_free_all(transfer->headers);
    transfer->headers = nullptr;
    transfer->response.isNetworkError = true;
    transfer->response.error = curl_easy_strerror(result);
    Deliver(transfer);
    return HttpOperation(transfer);
  }

  transfer->client = this;
  _running.push_back(transfer);
  UpdatePoller();
  return HttpOperation(transfer);
}

void HttpClient::Poll() {
  int stillRunning = 0;
  CURLMcode code = curl_multi_perform(_multi, &stillRunning);
  if (code != CURLM_OK) engine::Debug::LogError(std::string("HTTP client poll failed: ") + curl_multi_strerror(code));

  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message dies with its easy handle; copy what is needed first.
    CURL* easy = message->easy_handle;
    CURLcode result = message->data.result;
    auto found = std::find_if(_running.begin(), _running.end(),
                              [easy](const std::shared_ptr<HttpTransfer>& transfer) { return transfer->easy == easy; });
    if (found != _running.end()) Finish(*found, result);
  }
  UpdatePoller();
}

void HttpClient::Finish(const std::shared_ptr<HttpTransfer>& running, CURLcode result) {
  std::shared_ptr<HttpTransfer> transfer = running;
  HttpResponse& response = transfer->response;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
  response.isNetworkError = result != CURLE_OK;
  response.isHttpError = response.responseCode >= 400;
  if (transfer->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    response.body.clear();
    response.error = "the answer is larger than " + std::to_string(transfer->request.maxBodyBytes) + " bytes";
  } else if (response.isNetworkError) {
    response.error = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
  } else if (response.isHttpError) {
    response.error =
        transfer->statusLine.empty() ? "HTTP " + std::to_string(response.responseCode) : transfer->statusLine;
  } else if (transfer->request.expectPicture) {
    auto texture = std::make_shared<engine::Texture2D>();
    if (texture->LoadImage(response.Bytes()))
      response.texture = std::move(texture);
    else
      response.error = "Cannot decode picture";
  }
  Detach(*transfer);
  Deliver(transfer);
}

void HttpClient::Release(HttpTransfer& transfer) {
  if (transfer.easy) {
    curl_multi_remove_handle(_multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  }
  curl_slist_free_all(transfer.headers);
  transfer.headers = nullptr;
  transfer.client = nullptr;
}

void HttpClient::Detach(HttpTransfer& transfer) {
  Release(transfer);
  std::erase_if(_running, [&](const std::shared_ptr<HttpTransfer>& running) { return running.get() == &transfer; });
  UpdatePoller();
}

void HttpClient::AbortAll() {
  for (const std::shared_ptr<HttpTransfer>& transfer : _running) {
    Release(*transfer);
    transfer->state = HttpTransfer::State::Cancelled;
    transfer->onComplete = nullptr;
  }
  _running.clear();
  UpdatePoller();
}

void HttpClient::UpdatePoller() {
  if (!_running.empty() && _poller == 0) {
    _poller = engine::Dispatcher::AddPoller([this] { Poll(); });
  } else if (_running.empty() && _poller != 0) {
    engine::Dispatcher::RemovePoller(_poller);
    _poller = 0;
  }
}

}  // namespace platform
