#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture2D.h"

namespace platform {

// The outcome of one transfer, whatever it was.
struct HttpResponse {
  // The server's status code; 0 when no response arrived.
  long responseCode = 0;
  // The transfer failed: no connection, time-out, refused address, broken stream.
  bool isNetworkError = false;
  // The server answered with a code of 400 or more. The body is kept.
  bool isHttpError = false;
  // Empty on success. A network error gives curl's description; an HTTP error gives the status line
  // ("HTTP/1.1 404 Not Found"); a picture request whose body does not decode says so (and the
  // texture's decoder logs why).
  std::string error;
  // The body as received.
  std::string body;
  // For a picture request that succeeded and decoded; nullptr otherwise.
  std::shared_ptr<engine::Texture2D> texture;

  const std::string& Text() const { return body; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
  }
};

}  // namespace platform
