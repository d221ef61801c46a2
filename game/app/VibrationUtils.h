#pragma once

#include "platform/device/Vibration.h"

// Device vibration as the game asks for it. Callers test the player's vibration setting first.
namespace brelmoss::VibrationUtils {

using VibrationType = platform::VibrationType;

// Unscaled seconds of the last VibrateWithCustomMax vibration.
inline float lastVibration = 0.0f;

// Patterned vibration is switched off in this game: the request does nothing.
void Vibrate(VibrationType type);
// One vibration of the device.
void StrongVibrate();
// One vibration, only when more than `max` unscaled seconds have passed since the last one.
void VibrateWithCustomMax(float max);

}  // namespace brelmoss::VibrationUtils
