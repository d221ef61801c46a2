/*
 * Opens the login scene named by LoginScene() when no NakamaLogin instance exists on Awake.
 */
#include "game/data/LoginChecker.h"

#include "engine/core/SceneManager.h"
#include "game/data/NakamaLogin.h"

namespace brelmoss {

void LoginChecker::Awake() {
  if (!SingletonMB<NakamaLogin>::Instance()) engine::SceneManager::LoadScene(LoginScene());
}

}  // namespace brelmoss
