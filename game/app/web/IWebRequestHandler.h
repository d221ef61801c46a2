#pragma once

#include "platform/web/HttpOperation.h"

namespace brelmoss {

// What a request sent through WebRequest with a handler reports to. `request` is the finished
// request (address, response code, body, error flags); it is released once the call returns.
class IWebRequestHandler {
 public:
  virtual ~IWebRequestHandler() = default;
  // The request ended without an error text.
  virtual void OnSuccess(const platform::HttpOperation& request) = 0;
  // The request ended with a network or HTTP error.
  virtual void OnError(const platform::HttpOperation& request) = 0;
};

}  // namespace brelmoss
