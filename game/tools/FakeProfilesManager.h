#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "game/tools/PlayerProfile.h"

namespace brelmoss {

// Makes opponent profiles: a nickname from the bot names, a gender, and a portrait photo from the
// portrait service. No screen uses it yet.
class FakeProfilesManager : public engine::MonoBehaviour {
 public:
  // The last manager that woke.
  static FakeProfilesManager* Instance() { return _instance.get(); }

  // Base address of the portrait service, a setting of the scene; portraits are asked for at
  // "/api/portraits/med/" + ("women" | "men") + "/" + ID + ".jpg" below it.
  std::string PortraitServiceAddress;

  // The walk starts at a random ID from 1 to 99.
  void Init();
  // A profile without picture; the next ID is 1 to 4 further on, wrapping past 99 to 0.
  std::shared_ptr<PlayerProfile> GetRandomProfile();
  // A profile whose portrait is downloaded and shown in `image` (when it still exists) later.
  std::shared_ptr<PlayerProfile> GenerateProfile(engine::Image* image);
  // The portrait address of a profile.
  std::string PortraitAddress(const PlayerProfile& profile) const;
  void DownloadImage(const std::string& address, std::shared_ptr<PlayerProfile> profile, engine::Image* image);

 protected:
  void Awake() override { _instance = this; }

 private:
  static engine::Routine ImageRequest(std::string address, std::shared_ptr<PlayerProfile> profile,
                                      engine::Ref<engine::Image> image);

  static inline engine::Ref<FakeProfilesManager> _instance;
  int _profileIndex = 0;
};

}  // namespace brelmoss
