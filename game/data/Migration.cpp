/*
 * Turns a leftover first-launch mark into a launch count of 2, then deletes the mark so this
 * happens once.
 */
#include "game/data/Migration.h"

#include "engine/io/PlayerPrefs.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

void Migration::Awake() {
  if (!engine::PlayerPrefs::HasKey(FirstLaunchKey)) return;
  engine::PlayerPrefs::SetInt(platform::Ombrixkit::AppLaunchCountKey, 2);
  engine::PlayerPrefs::DeleteKey(FirstLaunchKey);
}

}  // namespace brelmoss
