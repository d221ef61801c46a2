#include "game/app/VibrationUtils.h"

#include "engine/core/Time.h"

namespace brelmoss::VibrationUtils {

void Vibrate(VibrationType /*type*/) {}

void StrongVibrate() { platform::Vibration::Vibrate(VibrationType::Strong); }

void VibrateWithCustomMax(float max) {
  float now = engine::Time::unscaledTime();
  if (now - lastVibration <= max) return;
  StrongVibrate();
  lastVibration = now;
}

}  // namespace brelmoss::VibrationUtils
