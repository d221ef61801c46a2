/*
 * Fills in the text of a ball power and launches its ball. The number in the description comes
 * from a short-lived copy of the template, so the kind's own class computes it. A launch asks the
 * ball manager for a ball and binds it to the player straight after.
 */
#include "game/match/balls/BallParameters.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "game/match/Player.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallManager.h"

namespace brelmoss {

namespace {

constexpr std::string_view kPlaceholder = "{X}";

}  // namespace

std::string BallParameters::GetDescription(int level) const {
  const std::string value = "<color=#FED000>" + std::to_string(GetPowerValue(level)) + "</color>";
  std::string text = Description;
  // The search resumes behind the inserted value, so inserted text is not scanned again and the
  // loop always moves forward.
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + value.size()))
    text.replace(at, kPlaceholder.size(), value);
  return text;
}

int BallParameters::GetPowerValue(int level) const {
  const engine::Prefab* builder = Prefab.prefab();
  if (!builder) return 0;
  // The value is the kind's, read off a template copy that is gone at once.
  engine::GameObject* sample = (*builder)();
  if (!sample) return 0;
  Ball* ball = sample->GetComponent<Ball>();
  // The copy needs the power's settings before it is asked for the value, since a kind such as
  // BlackHoleBall computes it from them.
  if (ball) ball->ReadSettings(Settings, Id);
  const int value = ball ? ball->GetPowerValue(level) : 0;
  engine::Object::DestroyImmediate(sample);
  return value;
}

void BallParameters::OnActivateAbility(Player& p) { Launch(p); }

Ball* BallParameters::Launch(Player& p) {
  BallManager* balls = BallManager::Instance();
  if (!balls) {
    engine::Debug::LogError("No BallManager in the scene: ball " + Id + " is not launched");
    return nullptr;
  }
  Ball* ball = balls->InstantiateBall(*this);
  if (ball) ball->OnInstantiateBy(p);
  return ball;
}

}  // namespace brelmoss
