#include "game/app/web/AbstractWebRequestHandler.h"

#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace brelmoss {
namespace {

// "https://user:secret@host:8080/path?key=1" gives "https://host:8080".
std::string Origin(std::string_view address) {
  const std::size_t scheme = address.find("://");
  const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  std::string_view authority = address.substr(hostStart, address.find_first_of("/?#", hostStart) - hostStart);
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  return std::string(address.substr(0, hostStart)) + std::string(authority);
}

}  // namespace

void AbstractWebRequestHandler::OnError(const platform::HttpOperation& request) {
  engine::Debug::LogError("Web request to " + Origin(request.url()) + " failed with response code " +
                          std::to_string(request.response().responseCode) + "\n" + request.response().error);
}

}  // namespace brelmoss
