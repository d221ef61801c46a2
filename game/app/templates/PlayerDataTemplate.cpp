#include "game/app/templates/PlayerDataTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/PlayerPrefs.h"

namespace brelmoss {
namespace {

engine::Ref<PlayerDataTemplate>& Live() {
  static engine::Ref<PlayerDataTemplate> live;
  return live;
}

}  // namespace

PlayerDataTemplate* PlayerDataTemplate::Instance() {
  if (PlayerDataTemplate* data = Live().get()) return data;
  engine::GameObject* object = engine::GameObject::Create("[PLAYER_DATA]");
  auto* data = object->AddComponent<PlayerDataTemplate>();
  engine::Object::DontDestroyOnLoad(object);
  data->Load();
  Live() = data;
  return data;
}

void PlayerDataTemplate::Load() {
  Nickname = engine::PlayerPrefs::GetString(PLAYER_PREFS_NICKNAME, "Player");
  BestScore = engine::PlayerPrefs::GetInt(PLAYER_PREFS_BEST_SCORE, 0);
}

void PlayerDataTemplate::Save() {
  engine::PlayerPrefs::SetString(PLAYER_PREFS_NICKNAME, Nickname);
  engine::PlayerPrefs::SetInt(PLAYER_PREFS_BEST_SCORE, BestScore);
}

void PlayerDataTemplate::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void PlayerDataTemplate::OnApplicationQuit() { Save(); }

}  // namespace brelmoss
