/*
 * Builds requests from a default HttpRequest, so a field that a factory does not take keeps its
 * default; GetPicture builds on Get, and Post on Put.
 */
#include "platform/web/HttpRequest.h"

#include <utility>

namespace platform {

HttpRequest HttpRequest::Get(std::string url, double timeoutSeconds, std::size_t maxBodyBytes) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  request.maxBodyBytes = maxBodyBytes;
  return request;
}

HttpRequest HttpRequest::GetPicture(std::string url, double timeoutSeconds) {
  HttpRequest request = Get(std::move(url), timeoutSeconds);
  request.expectPicture = true;
  return request;
}

// Leaves timeoutSeconds and maxBodyBytes at 0, so neither limit applies to a PUT or a POST until
// the caller sets it on the returned value.
HttpRequest HttpRequest::Put(std::string url, std::string body, std::string contentType) {
  HttpRequest request;
  request.method = HttpMethod::Put;
  request.url = std::move(url);
  request.body = std::move(body);
  request.contentType = std::move(contentType);
  return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  HttpRequest request = Put(std::move(url), std::move(body), std::move(contentType));
  request.method = HttpMethod::Post;
  return request;
}

}  // namespace platform
