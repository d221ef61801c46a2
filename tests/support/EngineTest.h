#pragma once

#include <gtest/gtest.h>

#include "tests/support/CapturedLogs.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// A fresh engine for each test: no objects, scenes, routines or hooks of earlier tests' sessions,
// time at 0, Random seeded with kSeed, a temporary folder as the persistent data path, and the
// log captured (stderr stays quiet; assert on `logs`). A case that resizes the screen has it
// put back, so cases run in one process do not see each other's size.
class EngineTest : public ::testing::Test {
 public:
  static constexpr int kSeed = 12345;
  static constexpr float kFrameTime = 0.1f;

 protected:

  EngineTest();
  ~EngineTest() override;

  // Runs `frames` frames of `deltaTime` seconds each.
  static void Step(int frames = 1, float deltaTime = kFrameTime);

  TempDir dataDir;
  CapturedLogs logs;

 private:
  int _screenWidth;
  int _screenHeight;
};

}  // namespace testing_support
