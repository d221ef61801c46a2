#pragma once

#include <string>

#include "game/home/AchievementKeys.h"

namespace brelmoss {

// An achievement asset: it watches one counter and reaches its objective when the counter does.
// Once reached it is validated, at most once per store: the validation is stored and the
// achievement's own effect (OnValidation) runs. The state reads go through the running scene's
// AchievementManager; without one an achievement reads as 0 and never validates.
class Achievement {
 public:
  virtual ~Achievement() = default;

  std::string Id;
  std::string Name;
  // "{X}" stands for the objective.
  std::string Description;
  int Objective = 0;
  // The info panel shows a progress bar.
  bool HasPersistentProgression = false;
  AchievementKeys Key = AchievementKeys::None;

  template <class V>
  void Visit(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("Description", Description);
    v("Objective", Objective);
    v("HasPersistentProgression", HasPersistentProgression);
    v("Key", Key);
  }

  // The objective once validated (even when the counter was reset since), else the counter.
  virtual int GetCurrentState() const;
  // The counter of Key as the manager gives it.
  virtual int GetRealCurrentState() const;
  virtual int GetObjective() const;
  // Description with every "{X}" replaced by the objective in the gold colour tag.
  virtual std::string GetDescription() const;
  // The current state has reached the objective.
  virtual bool IsValid() const;
  // The effect of a first validation; nothing for a plain achievement.
  virtual void OnValidation() {}

  bool IsValidated() const;
  // Unless already validated: warns "Validate Achievement " + Name, stores the validation, asks the
  // manager to save and runs OnValidation.
  void Validate();
  // Validate() when IsValid().
  void CheckValidation();

  Achievement() = default;

 protected:
  Achievement(const Achievement&) = default;
};

// The one effect kind of the game: validating it unlocks the skins that name it.
class AchievementPixel : public Achievement {
 public:
  void OnValidation() override;
};

}  // namespace brelmoss
