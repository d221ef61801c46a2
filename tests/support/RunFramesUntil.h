#pragma once

#include <functional>

namespace testing_support {

// Runs `frame` (one engine frame of EngineTest::kFrameTime by default) until `done` holds, with a
// millisecond's sleep between frames so that loopback servers and transfers get their turn. The
// 30-second limit only keeps a broken request from hanging the run; false when it was reached.
bool RunFramesUntil(const std::function<bool()>& done, const std::function<void()>& frame = {});

}  // namespace testing_support
