/*
 * Gives the Ombrixkit tests a common fixture that clears the static state of the SDK, dispatcher,
 * preferences and paths both before and after a test.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Dispatcher.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/support/TempDir.h"

namespace sdk_test {

// A fresh SDK, dispatcher and data folder for each test; frames are driven by hand.
class OmbrixkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Ombrixkit::Reset();
    engine::Dispatcher::Reset();
    engine::PlayerPrefs::Unload();
    engine::Application::SetPersistentDataPath(_data.Str());
  }
  void TearDown() override {
    platform::Ombrixkit::Reset();
    engine::Dispatcher::Reset();
    engine::PlayerPrefs::Unload();
    engine::Application::SetPersistentDataPath("");
    // Tests may point the content path at a folder of their own, so it returns to the packaged
    // content here.
    engine::Application::SetContentPath(engine::Application::PackagedContentPath());
  }

  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Dispatcher::RunFrameStart();
  }

  // As a member it outlives TearDown, so the data path is cleared before the folder goes.
  testing_support::TempDir _data;
};

}  // namespace sdk_test
