#pragma once

#include <memory>
#include <string>

#include "engine/routines/AsyncOperation.h"
#include "platform/web/HttpResponse.h"

namespace platform {

struct HttpTransfer;

// Owns one request sent by HttpClient::Send. Dropping it (or Cancel) aborts the transfer, and its
// completion never runs afterwards, even when the result was already waiting for the next frame.
// Move-only; a default-constructed or moved-from handle owns nothing.
//
// A routine waits for it with `co_await operation.asyncOperation();`. Keep the handle in the
// routine: when the routine ends early (its object destroyed, killed), the handle goes with it and
// the transfer stops.
class HttpOperation {
 public:
  HttpOperation() = default;
  ~HttpOperation();
  HttpOperation(HttpOperation&& other) noexcept = default;
  HttpOperation& operator=(HttpOperation&& other) noexcept;
  HttpOperation(const HttpOperation&) = delete;
  HttpOperation& operator=(const HttpOperation&) = delete;

  // True from the moment the completion is delivered (just before the callback runs).
  bool isDone() const;
  // The result; meaningful once isDone().
  const HttpResponse& response() const;
  const std::string& url() const;
  // Done together with isDone(). A cancelled request's operation never completes; an empty handle
  // has none (awaiting nothing goes on at once).
  std::shared_ptr<engine::AsyncOperation> asyncOperation() const;

  void Cancel();

 private:
  friend class HttpClient;
  explicit HttpOperation(std::shared_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {}

  std::shared_ptr<HttpTransfer> _transfer;
};

}  // namespace platform
