#pragma once

#include <memory>
#include <string>

#include "platform/web/HttpResponse.h"

namespace platform {

struct HttpTransfer;

// Owns one request sent by HttpClient::Send. Dropping it (or Cancel) aborts the transfer, and its
// completion never runs afterwards, even when the result was already waiting for the next frame.
// Move-only; a default-constructed or moved-from handle owns nothing.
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

  void Cancel();

 private:
  friend class HttpClient;
  explicit HttpOperation(std::shared_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {}

  std::shared_ptr<HttpTransfer> _transfer;
};

}  // namespace platform
