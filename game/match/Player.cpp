/*
 * Carries a participant through a match with its towers, character, coins, power levels and balls.
 * Start builds the character and the first tower; OnInstantiateBall lists a new ball and
 * DestroyBall takes it off the list that holds it. Two lists decide the end: when the last tower
 * goes, DestroyTower reports a death to the MatchDriver, and when the local player's ball list is
 * empty, CheckOutOfBalls reports that. Id 0 is the local player, and the game UI is updated for
 * that id only.
 */
#include "game/match/Player.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/app/App.h"
#include "game/app/ColorUtils.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/home/AchievementCounters.h"
#include "game/match/MatchDriver.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallManager.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/balls/ClassicBall.h"
#include "game/match/towers/Tower.h"
#include "game/match/towers/TowerParameters.h"
#include "game/match/ui/UIManager.h"

namespace brelmoss {

namespace {

bool OldVersion() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

}  // namespace

// The name registered here must match the string that ActivateSpeedBoost passes to Invoke, which
// ends the boost by name.
Player::Player() { RegisterMethod("DeactivateSpeedBoost", &Player::DeactivateSpeedBoost); }

// The order matters: SetMainTower can only place a character that exists, and AddTower runs
// InitColor, which the tint of the character needs. The id, nickname, skins and tower power must
// be filled in before this runs.
void Player::Start() {
  CreateCharacter();
  AddTower(transform()->position());
  if (!_currentTowers.empty()) SetMainTower(_currentTowers.front());
  if (_playerColor && _localCharacterSkin) _localCharacterSkin->SetColor(_playerColor->shadowColor);

  BoardManager* board = BoardManager::Instance();
  if (!board) return;
  const engine::Color color = _playerColor ? _playerColor->mainColor : MainColor();
  // The nine positions lie one unit apart, from x - 1 to x + 1 and from z - 1 to z + 1, corners
  // included. A position without a cell is skipped.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dz = -1; dz <= 1; ++dz) {
      BoardCell* cell = board->GetCell(transform()->position() + engine::Vector3(dx, 0.0f, dz), false);
      if (!cell) continue;
      cell->SetOwner(PlayerId);
      cell->SetColor(color);
    }
  }
}

// In the new variant the neutral participant gets no figure. When no figure is made,
// _localCharacterSkin stays empty, so the other methods check it before use.
void Player::CreateCharacter() {
  const engine::PrefabRef* figure = nullptr;
  if (OldVersion()) {
    if (CharacterSkinParameters) figure = &CharacterSkinParameters->Prefab;
  } else if (TowerParameters && !_neutral) {
    figure = &TowerParameters->CharacterPrefab;
  }
  if (!figure || figure->empty()) return;
  engine::GameObject* copy = figure->Instantiate();
  CharacterSkin* character = copy ? copy->GetComponent<CharacterSkin>() : nullptr;
  if (!character) {
    engine::Debug::LogError("The character of player " + Nickname + " has no CharacterSkin");
    if (copy) engine::Object::Destroy(copy);
    return;
  }
  _localCharacterSkin = character;
}

Tower* Player::AddTower(const engine::Vector3& position) {
  if (!TowerParameters || !TowerParameters->TowerPrefab.valid()) {
    engine::Debug::LogError("Player " + Nickname + " has no tower template: no tower is placed");
    return nullptr;
  }
  engine::GameObject* copy = TowerParameters->TowerPrefab.Instantiate(position, engine::Quaternion::identity);
  Tower* tower = copy ? copy->GetComponent<Tower>() : nullptr;
  if (!tower) {
    engine::Debug::LogError("Tower power " + TowerParameters->Id + " makes no tower");
    if (copy) engine::Object::Destroy(copy);
    return nullptr;
  }
  tower->OwnerId = PlayerId;
  // Must come before the colour is read, since _playerColor may still be empty at the first tower.
  // Once it is set the call returns at once.
  InitColor();
  tower->SetColor(_playerColor ? _playerColor->shadowColor : engine::Color::white, TowerParameters.get());
  tower->SetNickname(Nickname);
  _currentTowers.emplace_back(tower);
  if (PlayerId == 0)
    if (UIGame* hud = UIManager::Game()) hud->AddTower(tower);
  MatchDriver* driver = MatchDriver::Current();
  // Sudden death may have begun before this tower existed, so the tower joins it on placement.
  if (driver && driver->IsSuddenDeathMode()) tower->ActivateSuddenDeath();
  return tower;
}

void Player::SetMainTower(Tower* tower) {
  if (!tower) return;
  bool listed = false;
  for (const auto& owned : _currentTowers) listed = listed || owned.get() == tower;
  if (!listed) return;
  // Read before the assignment below, which would make it true in every case. DestroyTower empties
  // _mainTower before it picks a successor, so the character is then set down at once and does not
  // jump.
  const bool hadMainTower = static_cast<bool>(_mainTower);
  _mainTower = tower;
  CharacterSkin* character = _localCharacterSkin.get();
  if (!character) return;
  const engine::Transform* spot = tower->references.characterPositionTransform.get();
  const engine::Vector3 position = spot ? spot->position() : tower->transform()->position();
  if (hadMainTower)
    character->JumpTo(position);
  else
    character->SetPosition(position);
}

// Cleared first, so a power from an earlier set-up keeps no level. With (3, 2, 5) the tower is at
// level 3, the first ball at 2, the second at 5 and the main ball at 1.
void Player::SetAbilityLevels(int towerLevel, int firstBallLevel, int secondBallLevel) {
  _abilityLevels.clear();
  if (mainBallParameters) _abilityLevels[mainBallParameters->Id] = 1;
  if (TowerParameters) _abilityLevels[TowerParameters->Id] = towerLevel;
  if (firstBallParameters) _abilityLevels[firstBallParameters->Id] = firstBallLevel;
  if (secondBallParameters) _abilityLevels[secondBallParameters->Id] = secondBallLevel;
  if (PlayerId == 0)
    if (UIGame* hud = UIManager::Game()) hud->SetAbilities(this, mainBallParameters, TowerParameters, firstBallParameters, secondBallParameters);
}

int Player::AbilityLevel(const std::string& id) const {
  auto found = _abilityLevels.find(id);
  return found == _abilityLevels.end() ? 1 : found->second;
}

void Player::OnGameStart() {
  if (mainBallParameters)
    mainBallParameters->ForceBuyAbility(*this);
  else
    engine::Debug::LogError("Player " + Nickname + " has no main ball");
}

void Player::InitColor() {
  if (_playerColor) return;
  const bool defaultTower = TowerParameters.get() == App::Parameters().DefaultTowerParameters.get();
  // A missing tower power also leads to the ball skin's colour. Without a skin as well,
  // _playerColor stays empty and a later call tries again.
  if (OldVersion() || defaultTower || !TowerParameters) {
    if (BallSkinParameters) _playerColor = BallSkinParameters->Color;
  } else {
    _playerColor = TowerParameters->TowerColor;
  }
}

engine::Color Player::MainColor() const {
  return BallSkinParameters ? BallSkinParameters->Color.mainColor : engine::Color::white;
}

// The reference and the list entry go first, so the checks below see only the towers that are
// left. With towers A (main) and B, losing A makes B the main tower; losing B next empties the
// list and reports the death.
void Player::DestroyTower(Tower& tower, int killerId) {
  if (_mainTower.get() == &tower) _mainTower = nullptr;
  std::erase_if(_currentTowers, [&tower](const engine::Ref<Tower>& owned) { return owned.get() == &tower; });
  if (PlayerId == 0)
    if (UIGame* hud = UIManager::Game()) hud->RemoveTower(&tower);
  engine::Object::Destroy(tower.gameObject());
  if (_currentTowers.empty()) {
    if (MatchDriver* driver = MatchDriver::Current()) driver->OnPlayerDie(PlayerId, killerId);
    if (killerId == 0) AchievementCounters::IncrementPersistentData(AchievementKeys::PlayerKill, 1);
  } else if (!_mainTower) {
    SetMainTower(_currentTowers.front());
  }
}

void Player::AddSkinToBall(Ball& ball) {
  // The old content goes first, so the ball does not keep two models. Without a skin prefab or a
  // container it is left with none.
  if (ball.CurrentContent) engine::Object::Destroy(ball.CurrentContent.get());
  ball.CurrentContent = nullptr;
  if (!BallSkinParameters || BallSkinParameters->Prefab.empty() || !ball.references.rendererContainer) return;
  engine::GameObject* content = BallSkinParameters->Prefab.Instantiate(ball.references.rendererContainer.get());
  if (!content) return;
  ball.CurrentContent = content;
  const std::shared_ptr<brelmoss::BallParameters>& mainBall = App::Parameters().MainBallParameters.shared();
  // Only the main ball is tinted, and only in the new variant; other balls keep the look of the
  // prefab.
  if (OldVersion() || ball.Parameters != mainBall) return;
  if (auto* renderer = content->GetComponentInChildren<engine::Renderer>())
    ColorUtils::SetPropertyBlockColor(*renderer, ball.BallColor());
}

void Player::OnInstantiateBall(Ball& b) {
  b.SetLevel(b.Parameters ? AbilityLevel(b.Parameters->Id) : 1);
  Tower* mainTower = _mainTower.get();
  if (mainTower) {
    b.transform()->SetPosition(mainTower->transform()->position());
    mainTower->Bump();
  } else {
    b.transform()->SetPosition(transform()->position());
  }
  b.SetLaunch(*this, mainTower);
  // Cleared after the move, or the trail could draw a streak from where the ball was created to
  // its starting place.
  if (auto* trail = b.GetComponentInChildren<engine::TrailRenderer>(true)) trail->Clear();
  _currentBalls.emplace_back(&b);
  ++BallCreateCount;
  if (PlayerId == 0 && dynamic_cast<ClassicBall*>(&b)) AchievementCounters::IncrementPersistentData(AchievementKeys::GeneratedBall, 1);
}

bool Player::RemoveBall(const Ball& b) {
  return std::erase_if(_currentBalls, [&b](const engine::Ref<Ball>& listed) { return listed.get() == &b; }) > 0;
}

void Player::DestroyBall(Ball& b) {
  if (b.IsDying()) return;
  // The ball leaves the list that holds it, whoever owns it now.
  Player* holder = b.Holder() ? b.Holder() : this;
  // Taken off the list before the check below, which counts what is left. The check runs on the
  // holder: if participant 0 holds a ball owned by participant 2, participant 0 is the one who may
  // be out of balls.
  holder->RemoveBall(b);
  if (BallManager* balls = BallManager::Instance())
    balls->DestroyBall(b);
  else
    engine::Object::Destroy(b.gameObject());
  holder->CheckOutOfBalls();
}

void Player::CheckOutOfBalls() {
  if (PlayerId != 0 || _isDead || !_currentBalls.empty()) return;
  if (MatchDriver* driver = MatchDriver::Current()) driver->OnPlayerOutOfBalls(0);
}

void Player::DestroyAllBalls() {
  // Fixed up front, so the loop ends after this many passes even if an entry stays at the front.
  const std::size_t count = _currentBalls.size();
  for (std::size_t i = 0; i < count && !_currentBalls.empty(); ++i) {
    engine::Debug::Log("Destroying all balls " + std::to_string(_currentBalls.size()));
    Ball* ball = _currentBalls.front().get();
    // DestroyBall ignores a dying ball and needs a real one, so dying and empty entries are
    // dropped here instead.
    if (!ball || ball->IsDying()) {
      _currentBalls.erase(_currentBalls.begin());
      continue;
    }
    DestroyBall(*ball);
  }
  // Balls this participant was given by a blast sit in another participant's list.
  BallManager* balls = BallManager::Instance();
  if (!balls) return;
  const std::vector<engine::Ref<Ball>> registered = balls->AllBalls();
  for (const engine::Ref<Ball>& entry : registered) {
    Ball* ball = entry.get();
    if (ball && ball->OwnerId() == PlayerId && !ball->IsDying()) DestroyBall(*ball);
  }
}

void Player::Die() {
  // Set before the balls go: CheckOutOfBalls returns early for a dead participant, so emptying the
  // local player's list here does not also report it as out of balls.
  _isDead = true;
  if (CharacterSkin* character = _localCharacterSkin.get()) engine::Object::Destroy(character->gameObject());
  DestroyAllBalls();
}

// With 50 coins, AddCoins(-30) leaves 20. Nothing here stops the sum at zero, so whoever spends
// has to check the price first.
void Player::AddCoins(int coins) {
  Coins += coins;
  if (PlayerId != 0) return;
  if (UIGame* hud = UIManager::Game()) hud->SetCoins(Coins);
  AchievementCounters::SetTemporaryData(AchievementKeys::MoneyReached, Coins);
}

void Player::ActivateSpeedBoost(float multiplier, float duration) {
  ++SpeedBoostActivated;
  IsSpeedBoostActivated = true;
  SpeedMultiplier = multiplier;
  Invoke("DeactivateSpeedBoost", duration);
}

void Player::DeactivateSpeedBoost() {
  SpeedMultiplier = 1.0f;
  IsSpeedBoostActivated = false;
}

// Towers already marked for destruction are passed over in the list. Lives of 40, 25 and 25 at
// distances 1, 6 and 3 give the third tower: 25 beats 40, then the nearer of the equals wins. The
// result is nullptr when there is neither a usable listed tower nor a main tower.
Tower* Player::LowestAndClosestTower(const engine::Vector3& towerPosition) const {
  Tower* kept = nullptr;
  for (const auto& owned : _currentTowers) {
    Tower* tower = owned.get();
    if (!tower || tower->gameObject()->isDestroyPending()) continue;
    if (!kept || tower->TotalLife() < kept->TotalLife()) {
      kept = tower;
      continue;
    }
    if (tower->TotalLife() == kept->TotalLife() &&
        engine::Vector3::Distance(tower->transform()->position(), towerPosition) <
            engine::Vector3::Distance(kept->transform()->position(), towerPosition))
      kept = tower;
  }
  Tower* mainTower = _mainTower.get();
  if (mainTower && (!kept || mainTower->TotalLife() < kept->TotalLife())) return mainTower;
  return kept;
}

// Covers every engine::Ref member of the class; a new one has to be added here too.
void Player::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(_mainTower);
  map.Remap(_currentTowers);
  map.Remap(_currentBalls);
  map.Remap(_localCharacterSkin);
}

}  // namespace brelmoss
