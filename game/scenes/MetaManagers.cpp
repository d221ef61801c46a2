/*
 * Creates the achievement, colour and skin managers on each call, but the colour table only when
 * no instance exists yet. The achievement storage shares the AchievementManager's object and is
 * handed to it.
 */
#include "game/scenes/MetaManagers.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "game/home/AchievementManager.h"
#include "game/home/AchievementNakamaStorage.h"
#include "game/home/ColorManager.h"
#include "game/home/ColorManager2.h"
#include "game/home/SkinManager.h"

namespace brelmoss {

void MetaManagers::Add() {
  engine::GameObject* achievements = engine::GameObject::Create("AchievementManager");
  auto* storage = achievements->AddComponent<AchievementNakamaStorage>();
  achievements->AddComponent<AchievementManager>()->SaveStorage = storage;

  auto* colors = engine::GameObject::Create("ColorManager")->AddComponent<ColorManager>();
  colors->defaultMaterial = std::make_shared<engine::Material>("Player");

  engine::GameObject::Create("SkinManager")->AddComponent<SkinManager>();

  // This return ends the whole function once the table exists, so anything that each scene needs
  // belongs above it.
  if (SingletonMB<ColorManager2>::Instance()) return;
  auto* table = engine::GameObject::Create("ColorManager2")->AddComponent<ColorManager2>();
  if (auto packaged = engine::Assets::Load<ColorManager2::EditorReferences>(ColorManager2::AssetId)) {
    table->references = *packaged;
  } else {
    // The manager stays, with its references as constructed, and later calls that find it do not
    // retry the load.
    engine::Debug::LogError(std::string("ColorManager2: no colour table \"") + ColorManager2::AssetId + "\" in the content");
  }
}

}  // namespace brelmoss
