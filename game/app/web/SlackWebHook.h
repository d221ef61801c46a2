#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"
#include "game/app/web/WebRequest.h"

namespace brelmoss {

// Posts messages to a Slack incoming web hook. The hook address is the caller's setting and a
// secret: nothing here logs it.
class SlackWebHook {
 public:
  // POSTs the JSON text, typed "application/json". WebRequest::requestHeader is neither sent with
  // it (it may be a key meant for another service) nor changed.
  static std::shared_ptr<WebRequestTask> PostToSlack(const std::string& hookAddress, const std::string& json);

  // The message written as compact JSON by its field visitor, then posted as above.
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  static std::shared_ptr<WebRequestTask> PostToSlack(const std::string& hookAddress, const T& message) {
    return PostToSlack(hookAddress, engine::json::ToJson(message));
  }
};

}  // namespace brelmoss
