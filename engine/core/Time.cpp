/*
 * Advances the clocks once per frame from the real delta; a new time scale shows in deltaTime only
 * from the next BeginFrame.
 */
#include "engine/core/Time.h"

#include "engine/core/Debug.h"

namespace engine {

void Time::SetTimeScale(float scale) {
  if (scale < 0.0f) {
    Debug::LogError("Time scale can't be negative; using 0.");
    scale = 0.0f;
  }
  _timeScale = scale;
}

void Time::BeginFrame(float unscaledDelta) {
  if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
  ++_frameCount;
  _unscaledDeltaTime = unscaledDelta;
  // With a delta of 0.02 and a scale of 0.5, scaled time gains 0.01 and unscaled time 0.02.
  _deltaTime = unscaledDelta * _timeScale;
  _unscaledTime += unscaledDelta;
  _time += _deltaTime;
}

void Time::Reset() {
  _deltaTime = 0.0f;
  _unscaledDeltaTime = 0.0f;
  _time = 0.0;
  _unscaledTime = 0.0;
  _timeScale = 1.0f;
  _frameCount = 0;
}

}  // namespace engine
