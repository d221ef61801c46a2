#include "tests/support/EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"

namespace testing_support {

EngineTest::EngineTest() : _screenWidth(engine::Screen::width()), _screenHeight(engine::Screen::height()) {
  engine::Engine::Reset();
  engine::Application::SetPersistentDataPath(dataDir.Str());
  engine::Random::InitState(kSeed);
}

EngineTest::~EngineTest() {
  // Whatever a case did, the engine's stores must still agree with themselves.
  EXPECT_TRUE(engine::Engine::Validate()) << "an engine self-check failed; see the logged errors";
  // Objects go before the folder they may have written into.
  engine::Engine::Reset();
  engine::Application::SetPersistentDataPath("");
  engine::Screen::SetWidth(_screenWidth);
  engine::Screen::SetHeight(_screenHeight);
}

void EngineTest::Step(int frames, float deltaTime) {
  for (int i = 0; i < frames; ++i) engine::Engine::Step(deltaTime);
}

}  // namespace testing_support
