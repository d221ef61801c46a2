/*
 * Works out an achievement's state from the manager's counters and runs its one-time validation.
 * The manager's TriggerEvent calls IsValid and Validate when a counter changes; Validate goes back
 * to the manager to store the id and then runs OnValidation, which for AchievementPixel tells the
 * SkinManager.
 */
#include "game/home/Achievement.h"

#include "engine/core/Debug.h"
#include "game/app/SingletonMB.h"
#include "game/home/AchievementManager.h"
#include "game/home/SkinManager.h"

namespace brelmoss {
namespace {

constexpr std::string_view ObjectivePlaceholder = "{X}";

}  // namespace

// With objective 10 and a counter reset to 2 after validation this still gives 10, so IsValid
// stays true.
int Achievement::GetCurrentState() const { return IsValidated() ? GetObjective() : GetRealCurrentState(); }

int Achievement::GetRealCurrentState() const {
  AchievementManager* manager = AchievementManager::Instance();
  return manager ? manager->GetData(Key) : 0;
}

int Achievement::GetObjective() const { return Objective; }

std::string Achievement::GetDescription() const {
  const std::string objective = "<color=#FED000>" + std::to_string(GetObjective()) + "</color>";
  std::string text = Description;
  // The search resumes behind the inserted text, so that text is not scanned again and the loop
  // ends.
  for (std::size_t at = text.find(ObjectivePlaceholder); at != std::string::npos;
       at = text.find(ObjectivePlaceholder, at + objective.size())) {
    text.replace(at, ObjectivePlaceholder.size(), objective);
  }
  return text;
}

bool Achievement::IsValid() const { return GetCurrentState() >= GetObjective(); }

bool Achievement::IsValidated() const {
  AchievementManager* manager = AchievementManager::Instance();
  return manager && manager->IsValidated(Id);
}

void Achievement::Validate() {
  AchievementManager* manager = AchievementManager::Instance();
  if (!manager) {
    engine::Debug::LogError("No AchievementManager in the scene: " + Id + " not validated");
    return;
  }
  // IsValid stays true after validation, so later changes of the counter lead here again; this
  // test keeps OnValidation from running a second time.
  if (IsValidated()) return;
  engine::Debug::LogWarning("Validate Achievement " + Name);
  // Stored before the effect runs, so a counter raised inside OnValidation finds this achievement
  // already validated.
  manager->Validate(Id);
  OnValidation();
}

void Achievement::CheckValidation() {
  if (IsValid()) Validate();
}

void AchievementPixel::OnValidation() {
  SkinManager* skins = SingletonMB<SkinManager>::Instance();
  if (!skins) {
    engine::Debug::LogError("No SkinManager in the scene: the skins of " + Id + " stay locked");
    return;
  }
  skins->OnCompleteAchievement(*this);
}

}  // namespace brelmoss
