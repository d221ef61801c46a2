/*
 * Sets up a small match scene and the helpers that tests use to fill it. The constructor registers
 * the game's templates and points the tuning asset's powers at them, then creates the app, the
 * hub, the board, the ball manager and the recording driver. A test then draws a map with
 * Generate, adds players and steps a frame so that they start, and after that launches balls or
 * reads results. The player registry and the local player are static and outlive a fixture, so
 * they are reset around each test.
 */
#include "tests/game/match/MatchFixture.h"

#include "game/data/AchievementSaveData.h"
#include "game/home/AchievementKeys.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "game/scenes/prefabs/CharacterPrefabs.h"
#include "game/scenes/prefabs/TowerPrefabs.h"
#include "tests/game/match/BoardFixture.h"

namespace match_test {

// The death is recorded before the player is looked up, so an id with no registered player still
// leaves an entry in `deaths`.
void RecordingDriver::OnPlayerDie(int ownerId, int killerId) {
  deaths.push_back({ownerId, killerId});
  if (brelmoss::Player* player = brelmoss::GameReferences::FindPlayer(ownerId)) player->Die();
}

MatchTest::MatchTest() {
  brelmoss::GameReferences::PlayerById.clear();
  brelmoss::BoardPrefabs::Register();
  brelmoss::BallPrefabs::Register();
  brelmoss::TowerPrefabs::Register();
  brelmoss::CharacterPrefabs::Register();

  // `mainBall` shares the asset's first ball entry instead of copying it, so a price that a
  // derived test sets through `mainBall` also changes the asset.
  mainBall = parameters->BallParameters.front().shared();
  mainBall->Price = 10;
  mainBall->Prefab = engine::PrefabRef(brelmoss::BallPrefabs::ClassicBall);
  parameters->MainBallParameters = parameters->BallParameters.front();
  for (const auto& tower : parameters->TowerParameters) tower->TowerPrefab = engine::PrefabRef(brelmoss::TowerPrefabs::TowerClassic);
  defaultTower = parameters->DefaultTowerParameters.shared();
  defaultTower->CharacterPrefab = engine::PrefabRef(brelmoss::CharacterPrefabs::Default);

  CreateApp();
  backend.Connect();
  hub = &CreateHub();
  hub->MarkNewAccount();
  engine::GameObject* achievements = engine::GameObject::Create("AchievementManager");
  auto* storage = achievements->AddComponent<brelmoss::AchievementNakamaStorage>();
  achievements->AddComponent<brelmoss::AchievementManager>()->SaveStorage = storage;

  engine::GameObject* container = engine::GameObject::Create("Board");
  board = engine::GameObject::Create("BoardManager")->AddComponent<brelmoss::BoardManager>();
  board->references.boardContainer = container->transform();
  brelmoss::BoardPrefabs::Assign(*board);

  balls = engine::GameObject::Create("BallManager")->AddComponent<brelmoss::BallManager>();
  // The effects are empty named objects. The name given to Register has to match the one in the
  // PrefabRef below, since the name is all that links them.
  engine::Prefabs::Register("Poison FX", [] { return engine::GameObject::Create("Poison FX"); });
  engine::Prefabs::Register("Slow FX", [] { return engine::GameObject::Create("Slow FX"); });
  engine::Prefabs::Register("Poison Explosion", [] { return engine::GameObject::Create("Poison Explosion"); });
  balls->references.poisonFX = engine::PrefabRef("Poison FX");
  balls->references.slowFX = engine::PrefabRef("Slow FX");
  balls->references.poisonExplosionFX = engine::PrefabRef("Poison Explosion");
  driver = engine::GameObject::Create("GameManager")->AddComponent<RecordingDriver>();
}

// The registry holds plain pointers to players of this scene, which must not be left for the next
// test to find.
MatchTest::~MatchTest() {
  brelmoss::GameReferences::PlayerById.clear();
  brelmoss::GameReferences::LocalPlayer = nullptr;
}

void MatchTest::Generate(const std::vector<std::string>& rows) { board->Generate(board_test::DrawMap(rows)); }

// Positions without a cell, such as water and the margin, give null and are skipped.
void MatchTest::OwnAll(int id) {
  for (int x = 0; x < board->Width(); ++x) {
    for (int y = 0; y < board->Height(); ++y) {
      if (brelmoss::BoardCell* cell = Cell(x, y)) cell->SetOwner(id);
    }
  }
}

// The shadow is the main colour at 70 %, so a red of 0.9 gets a shadow red of 0.63.
std::shared_ptr<brelmoss::BallSkinParameters> MatchTest::Skin(const std::string& id, const engine::Color& main) {
  auto skin = std::make_shared<brelmoss::BallSkinParameters>();
  skin->Id = id;
  skin->Color.mainColor = main;
  skin->Color.shadowColor = main * 0.7f;
  return skin;
}

// Id -1 makes the neutral player and id 0 the local one; other ids are plain opponents. The id is
// set before RegisterPlayer, which enters the player under it, and the skin, tower and ball are in
// place before the frame in which the player starts.
brelmoss::Player* MatchTest::AddPlayer(int id, float x, float z, const engine::Color& color) {
  engine::GameObject* object = engine::GameObject::Create("Player " + std::to_string(id));
  object->transform()->SetPosition(engine::Vector3(x, 0.0f, z));
  auto* player = object->AddComponent<brelmoss::Player>();
  player->PlayerId = id;
  player->Nickname = "P" + std::to_string(id);
  player->BallSkinParameters = Skin("B_" + std::to_string(id), color);
  player->TowerParameters = defaultTower;
  player->mainBallParameters = mainBall;
  if (id == -1) player->SetAsNeutral();
  brelmoss::GameReferences::RegisterPlayer(*player);
  if (id == 0) brelmoss::GameReferences::LocalPlayer = player;
  return player;
}

// The purchase puts the new ball at the back of the owner's list, so a `power` that adds no ball
// must not be passed here. One frame runs before the direction is set, so nothing done in the
// ball's start can replace it. The direction is normalised: (3, 0, 4) becomes (0.6, 0, 0.8).
brelmoss::Ball* MatchTest::Launch(brelmoss::Player& owner, const engine::Vector3& direction,
                                  const std::shared_ptr<brelmoss::BallParameters>& power) {
  brelmoss::BallParameters& kind = power ? *power : *mainBall;
  kind.ForceBuyAbility(owner);
  brelmoss::Ball* ball = owner.CurrentBalls().back().get();
  Step();
  ball->SetDirection(direction.normalized());
  return ball;
}

// A key without an entry in the record reads as 0, so a test can expect 0 for something that was
// never counted.
int MatchTest::Counter(brelmoss::AchievementKeys key) const {
  const brelmoss::AchievementSaveData& record = hub->AchievementSaveState.State;
  for (const auto& entry : record.Achievements) {
    if (entry.AchievementId == brelmoss::KeyName(key)) return entry.Value;
  }
  return 0;
}

}  // namespace match_test
