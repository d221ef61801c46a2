#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class HttpMethod { Get, Put, Post };

// What to send. A plain value: build it with one of the factories, adjust the fields, hand it to
// HttpClient::Send.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Sent as it stands by PUT and POST, text or binary alike; GET sends no body.
  std::string body;
  // Empty sends no Content-Type header.
  std::string contentType;
  // One extra header; an empty name sends none. A name that is not an HTTP token, or a value holding
  // a line break, is dropped with a warning so outside text cannot add headers of its own.
  std::string headerName;
  std::string headerValue;
  // Whole-transfer limit in seconds; 0 waits as long as the server takes.
  double timeoutSeconds = 0;
  // Largest body taken; a longer one ends the transfer as a network error, its body dropped.
  // 0 takes any size.
  std::size_t maxBodyBytes = 0;
  // The body is decoded into HttpResponse::texture when the transfer succeeds.
  bool expectPicture = false;

  static HttpRequest Get(std::string url, double timeoutSeconds = 0, std::size_t maxBodyBytes = 0);
  static HttpRequest GetPicture(std::string url, double timeoutSeconds = 0);
  static HttpRequest Put(std::string url, std::string body, std::string contentType = {});
  static HttpRequest Post(std::string url, std::string body, std::string contentType = {});
};

}  // namespace platform
