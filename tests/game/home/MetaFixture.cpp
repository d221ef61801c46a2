/*
 * Builds a small catalogue of skins and the scene that tests of achievements and skins run on. The
 * constructor fills the inherited parameters, and StartScene then brings up the app, the backend
 * connection, the hub and the two managers that work with that catalogue. Tests reach the running
 * objects through the pointers stored here, so hub and skins stay null until StartScene has run.
 */
#include "tests/game/home/MetaFixture.h"

namespace meta_test {
namespace {

using brelmoss::BallSkinParameters;
using brelmoss::CharacterSkinParameters;

template <class T>
engine::AssetRef<T> Skin(const std::string& id) {
  auto skin = std::make_shared<T>();
  skin->Id = id;
  return engine::AssetRef<T>("skins/" + id, skin);
}

engine::AssetRef<BallSkinParameters> BallSkin(const std::string& id, engine::Color main, engine::Color shadow) {
  auto skin = Skin<BallSkinParameters>(id);
  skin->Color.mainColor = main;
  skin->Color.shadowColor = shadow;
  return skin;
}

}  // namespace

MetaFixture::MetaFixture() {
  winThree = std::make_shared<brelmoss::AchievementPixel>();
  winThree->Id = "A_WIN_3";
  winThree->Name = "Win 3 games";
  winThree->Description = "Win {X} games";
  winThree->Objective = 3;
  winThree->Key = brelmoss::AchievementKeys::WonGame;
  // The same reference goes to B_DICE and C_KNIGHT below, so a single achievement with objective 3
  // governs a ball skin and a character.
  const engine::AssetRef<brelmoss::Achievement> unlock("achievements/A_WIN_3", winThree);

  auto yellow = BallSkin("B_DEFAULT_YELLOW", {1.0f, 0.8f, 0.1f, 1.0f}, {0.7f, 0.55f, 0.05f, 1.0f});
  auto dice = BallSkin("B_DICE", {0.9f, 0.9f, 0.9f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f});
  yellow->Prefab = engine::PrefabRef("Plain Ball");
  dice->unlockAchievement = unlock;
  // The default ball skin is also the first entry of the list, as the default character is below.
  parameters->DefaultBallSkinParameters = yellow;
  parameters->BallSkinParameters = {yellow, BallSkin("B_DEFAULT_RED", {0.9f, 0.2f, 0.2f, 1.0f}, {0.6f, 0.1f, 0.1f, 1.0f}),
                                    dice};

  auto knight = Skin<CharacterSkinParameters>("C_KNIGHT");
  knight->unlockAchievement = unlock;
  parameters->DefaultCharacterSkinParameters = Skin<CharacterSkinParameters>("C_DEFAULT");
  parameters->CharacterSkinParameters = {parameters->DefaultCharacterSkinParameters, knight};

  for (const auto& tower : parameters->TowerParameters) {
    // Towers with another id keep the colours and figure they had.
    if (tower->Id != "T_SPEED") continue;
    tower->TowerColor = {{0.2f, 0.5f, 1.0f, 1.0f}, {0.1f, 0.3f, 0.7f, 1.0f}, {}, {}};
    tower->CharacterPrefab = engine::PrefabRef("Speed Character");
  }
}

void MetaFixture::StartScene(bool oldVersion) {
  CreateApp(oldVersion);
  backend.Connect();
  hub = &CreateHub();
  hub->MarkNewAccount();
  engine::GameObject* managers = engine::GameObject::Create("AchievementManager");
  auto* storage = managers->AddComponent<brelmoss::AchievementNakamaStorage>();
  // The store is attached before Step() runs the first frame of the scene.
  managers->AddComponent<brelmoss::AchievementManager>()->SaveStorage = storage;
  skins = engine::GameObject::Create("SkinManager")->AddComponent<brelmoss::SkinManager>();
  Step();
}

}  // namespace meta_test
