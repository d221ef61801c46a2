#pragma once

namespace engine {

// Frame time, as the engine runner advances it. All values hold for the whole frame. Scaled
// values follow timeScale; unscaled ones do not. realtimeSinceStartup is the sum of the frame
// times the runner was given, so a test stepping a fixed delta sees exact figures.
class Time {
 public:
  static float deltaTime() { return _deltaTime; }
  static float unscaledDeltaTime() { return _unscaledDeltaTime; }
  static float time() { return static_cast<float>(_time); }
  static double timeAsDouble() { return _time; }
  static float unscaledTime() { return static_cast<float>(_unscaledTime); }
  static double unscaledTimeAsDouble() { return _unscaledTime; }
  static float realtimeSinceStartup() { return static_cast<float>(_unscaledTime); }
  static float timeScale() { return _timeScale; }
  // 0 freezes scaled time; a negative scale logs an error and is taken as 0.
  static void SetTimeScale(float scale);
  // 0 before the first frame; the first frame is 1.
  static int frameCount() { return _frameCount; }

 private:
  friend class Engine;

  static void BeginFrame(float unscaledDelta);
  static void Reset();

  static inline float _deltaTime = 0.0f;
  static inline float _unscaledDeltaTime = 0.0f;
  static inline double _time = 0.0;
  static inline double _unscaledTime = 0.0;
  static inline float _timeScale = 1.0f;
  static inline int _frameCount = 0;
};

}  // namespace engine
