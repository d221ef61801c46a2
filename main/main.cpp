#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/window/FontAtlas.h"
#include "engine/window/FontMeasurer.h"
#include "engine/window/GameWindow.h"
#include "main/Boot.h"
#include "main/FrameLoop.h"
#include "main/Options.h"
#include "main/OverlayPanels.h"
#include "main/OverlayPolicy.h"
#include "platform/sdk/Ombrixkit.h"

int main(int argc, char** argv) {
  using namespace brelmoss;
  ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "brelmoss: " << parsed.error << "\n" << Usage();
    return 2;
  }
  const Options& options = *parsed.options;
  if (options.help) {
    std::cout << Usage();
    return 0;
  }

  // Headless, the SDK's scripted policy answers; in a window the player does, through panels.
  // Either way the window draws the SDK's banner.
  auto panels = std::make_shared<OverlayPanels>();
  // A headless run without a screenshot is the simulation alone: no window, no GL, only the font
  // the texts are measured with.
  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::FontAtlas> font;
  std::unique_ptr<engine::FontMeasurer> measurer;
  if (options.headless && options.screenshot.empty()) {
    font = std::make_unique<engine::FontAtlas>();
    measurer = std::make_unique<engine::FontMeasurer>(*font);
  } else {
    engine::WindowSettings windowSettings;
    windowSettings.headless = options.headless;
    window = engine::GameWindow::Open(windowSettings, panels);
    if (!window) return 1;
  }

  std::optional<Session> session = Boot(options, options.headless ? nullptr : std::make_unique<OverlayPolicy>(panels));
  if (!session) return 1;
  int status = RunFrameLoop(window.get(), *panels, {options.fps, options.headless, options.frames, options.screenshot});

  // The objects go first, while the services they may use still stand.
  engine::Engine::Reset();
  platform::Ombrixkit::Reset();
  session.reset();
  window.reset();
  measurer.reset();
  return status;
}
