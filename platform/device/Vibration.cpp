/*
 * Records vibration requests in one list shared by the whole process and logs each by name.
 * Vibrate adds to the list, requests exposes it and ClearRequests empties it, so tests that count
 * requests should clear it first.
 */
#include "platform/device/Vibration.h"

#include <string>

#include "engine/core/Debug.h"

namespace platform {
namespace {

std::vector<VibrationType>& Requests() {
  static std::vector<VibrationType> requests;
  return requests;
}

}  // namespace

std::string_view VibrationTypeName(VibrationType type) {
  switch (type) {
    case VibrationType::ExtraSmall: return "ExtraSmall";
    case VibrationType::Light: return "Light";
    case VibrationType::Medium: return "Medium";
    case VibrationType::Strong: return "Strong";
    case VibrationType::Double: return "Double";
    case VibrationType::DoubleLight: return "DoubleLight";
    case VibrationType::Triple: return "Triple";
  }
  // Reached for a value outside the enumerators, such as a 9 cast to the type.
  return "Unknown";
}

void Vibration::Vibrate(VibrationType type) {
  std::vector<VibrationType>& requests = Requests();
  // Dropping the oldest before adding keeps the size at 256 or below: request 257 pushes out the
  // first.
  if (requests.size() == kMaxKept) requests.erase(requests.begin());
  requests.push_back(type);
  engine::Debug::Log("Vibrate " + std::string(VibrationTypeName(type)));
}

const std::vector<VibrationType>& Vibration::requests() { return Requests(); }

void Vibration::ClearRequests() { Requests().clear(); }

}  // namespace platform
