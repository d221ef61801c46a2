#pragma once

// The executable's frames: events, one engine step (which draws), then the picture shown, at the
// frame rate asked for. A windowed run keeps to real time, each frame's delta being the time since
// the last one (at most a third of a second, so a stall does not jump the game ahead); a headless
// run steps exactly one frame period each time and never waits, so it is as fast as the machine
// and the same on every run. A headless run draws nothing but the frame its screenshot captures,
// and without a screenshot it has no window at all: the simulation alone.

#include <optional>
#include <string>

#include "engine/window/GameWindow.h"
#include "main/OverlayPanels.h"

namespace brelmoss {

struct FrameLoopSettings {
  // Overrides Application's target frame rate, read at every frame otherwise.
  std::optional<int> fps;
  bool headless = false;
  std::optional<int> frames;
  // Written after the last frame's drawing, before it is shown.
  std::string screenshot;
};

// Runs until the application quits (the window closed, Application::Quit) or the frames are done,
// then raises the quit notification. `window` is null for a headless run without a screenshot;
// the SDK's panels count their adverts down by each frame's unscaled time. Returns the exit
// status: 1 when the screenshot could not be written, else 0.
int RunFrameLoop(engine::GameWindow* window, OverlayPanels& panels, const FrameLoopSettings& settings);

}  // namespace brelmoss
