#include "game/app/web/SlackWebHook.h"

namespace brelmoss {

std::shared_ptr<WebRequestTask> SlackWebHook::PostToSlack(const std::string& hookAddress, const std::string& json) {
  return WebRequest::Send(platform::HttpRequest::Post(hookAddress, json, "application/json"), nullptr);
}

}  // namespace brelmoss
