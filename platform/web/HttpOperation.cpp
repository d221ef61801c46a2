/*
 * Lets go of a transfer shared with HttpClient: destruction, move assignment and Cancel end in the
 * same release path, while the getters read the shared state or fall back to empty constants.
 */
#include "platform/web/HttpOperation.h"

#include "platform/web/HttpClient.h"
#include "platform/web/HttpTransfer.h"

namespace platform {
namespace {

const HttpResponse kNoResponse;
const std::string kNoUrl;

}  // namespace

HttpOperation::~HttpOperation() { Cancel(); }

HttpOperation& HttpOperation::operator=(HttpOperation&& other) noexcept {
  if (this != &other) {
    Cancel();
    _transfer = std::move(other._transfer);
  }
  return *this;
}

bool HttpOperation::isDone() const { return _transfer && _transfer->state == HttpTransfer::State::Delivered; }

const HttpResponse& HttpOperation::response() const { return _transfer ? _transfer->response : kNoResponse; }

const std::string& HttpOperation::url() const { return _transfer ? _transfer->request.url : kNoUrl; }

std::shared_ptr<engine::AsyncOperation> HttpOperation::asyncOperation() const {
  return _transfer ? _transfer->operation : nullptr;
}

void HttpOperation::Cancel() {
  if (!_transfer) return;
  // Taking the pointer first leaves this handle empty, so a repeated Cancel returns at once. The
  // local copy keeps the transfer alive while Detach drops it from the client's list.
  std::shared_ptr<HttpTransfer> transfer = std::move(_transfer);
  if (transfer->state == HttpTransfer::State::Delivered) return;
  if (transfer->client) transfer->client->Detach(*transfer);
  transfer->state = HttpTransfer::State::Cancelled;
  transfer->onComplete = nullptr;
}

}  // namespace platform
