#pragma once

#include "game/app/web/IWebRequestHandler.h"

namespace brelmoss {

// A handler that logs failures; subclasses say what success does.
class AbstractWebRequestHandler : public IWebRequestHandler {
 public:
  // Logs one error: the address's scheme, host and port (its path and query are left out, as they
  // may hold a key, as a web hook's does), the response code and, on the next lines, the error text.
  void OnError(const platform::HttpOperation& request) override;
};

}  // namespace brelmoss
