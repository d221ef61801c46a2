#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Dispatcher.h"
#include "platform/backend/Backend.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// A fresh engine with its persistent data folder in a temporary folder, clocks the test moves by
// hand, and calls that check their completion comes at the next frame and not inside the call.
class BackendFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Dispatcher::Reset();
    _savedContent = engine::Application::contentPath();
    engine::Application::SetPersistentDataPath(data.Str());
  }

  void TearDown() override {
    engine::Dispatcher::Reset();
    engine::Application::SetContentPath(_savedContent);
  }

  platform::BackendClock Clock() {
    return platform::BackendClock{[this] { return unixNow; }, [this] { return steadyNow; }};
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::Dispatcher::RunFrameStart();
  }

  // Runs `call` with a completion that records its argument; the result must come at the next
  // frame, not before.
  template <class Result, class Call>
  Result Await(Call call) {
    std::optional<Result> result;
    call([&result](const Result& value) { result = value; });
    EXPECT_FALSE(result.has_value()) << "completion delivered inside the call";
    Frames();
    EXPECT_TRUE(result.has_value()) << "completion not delivered at the next frame";
    return result.value_or(Result{});
  }

  platform::ReadResult Read(platform::Backend& backend, const platform::ObjectId& id) {
    return Await<platform::ReadResult>([&](auto done) { backend.ReadObject(id, done); });
  }

  platform::WriteResult Write(platform::Backend& backend, const platform::ObjectId& id, const std::string& value,
                              const std::string& version) {
    return Await<platform::WriteResult>([&](auto done) {
      backend.WriteObject(platform::ObjectWrite{id, value, version}, done);
    });
  }

  TempDir data;
  CapturedLogs logs;
  std::int64_t unixNow = 1700000000;
  double steadyNow = 1000.0;

 private:
  std::string _savedContent;
};

}  // namespace testing_support
