/*
 * Runs the game frame by frame until a quit request or the frame limit, then raises the quit
 * notification. Each turn decides only after its step whether it was the last, so at least one
 * frame runs. The delta worked out at the end of a turn feeds the next step: measured time in a
 * windowed run, a fixed period in a headless one.
 */
#include "main/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"

namespace brelmoss {
namespace {

using Clock = std::chrono::steady_clock;

// Cap on a measured delta: after a stall of 2 seconds the next step advances the game by a third
// of a second.
constexpr float kLongestFrame = 1.0f / 3.0f;
// What a frame rate that is not positive stands for.
constexpr int kDefaultFrameRate = 30;

int FrameRate(const FrameLoopSettings& settings) {
  int rate = settings.fps.value_or(engine::Application::targetFrameRate());
  return rate > 0 ? rate : kDefaultFrameRate;
}

bool WriteScreenshot(const engine::Texture2D& picture, const std::string& path) {
  if (engine::Files::WriteBytes(path, picture.EncodeToPNG())) return true;
  engine::Debug::LogError("Cannot write the screenshot " + path);
  return false;
}

}  // namespace

int RunFrameLoop(engine::GameWindow* window, OverlayPanels& panels, const FrameLoopSettings& settings) {
  int status = 0;
  int frame = 0;
  Clock::time_point frameStart = Clock::now();
  // The first frame of a windowed run counts as one period long.
  float delta = 1.0f / static_cast<float>(FrameRate(settings));
  // Off for the steps; DrawFrame below draws the one frame to be captured.
  if (window && settings.headless) window->SetDrawing(false);
  while (true) {
    if (window) window->PollEvents();
    engine::Engine::Step(delta);
    panels.Update(engine::Time::unscaledDeltaTime());
    ++frame;
    bool last = engine::Application::quitRequested() || (settings.frames && frame >= *settings.frames);
    if (last && window && !settings.screenshot.empty()) {
      if (settings.headless) window->DrawFrame();
      if (!WriteScreenshot(window->Screenshot(), settings.screenshot)) status = 1;
    }
    if (window && !settings.headless) window->Present();
    if (last) break;

    auto period = std::chrono::duration<float>(1.0f / static_cast<float>(FrameRate(settings)));
    if (settings.headless) {
      delta = period.count();
      continue;
    }
    // Returns at once when the frame already took longer than its period. At 50 frames per second,
    // 5 ms of work leaves a sleep of about 15 ms.
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(period));
    Clock::time_point now = Clock::now();
    delta = std::min(std::chrono::duration<float>(now - frameStart).count(), kLongestFrame);
    // Counted from the actual wake-up, so a late frame is not made up for by shorter ones.
    frameStart = now;
  }
  engine::Application::NotifyQuit();
  return status;
}

}  // namespace brelmoss
