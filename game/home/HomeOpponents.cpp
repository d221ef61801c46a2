// The opponents of the next match, drawn by the home driver into GameReferences.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/app/App.h"
#include "game/app/FisherYatesRandom.h"
#include "game/app/GameReferences.h"
#include "game/config/ABTestManager.h"
#include "game/config/DataManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/ColorManager2.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIStart.h"
#include "game/home/SkinManager.h"
#include "game/home/WorldLookups.h"
#include "game/match/BotNames.h"
#include "game/rewards/RewardData.h"

namespace brelmoss {
namespace {

// Characters are drawn with repeats, so a pool of three skins still yields twenty entries.
constexpr int DrawnCharacters = 20;
constexpr int UnlockableBallSkins = 3;
constexpr int BotPowers = 2;
constexpr float CharacterScale = 10.0f;

// Empty references are dropped and the order is kept, so the callers below can read each entry's
// Id without a check of their own.
template <class T>
std::vector<std::shared_ptr<T>> Shared(const std::vector<engine::AssetRef<T>>& refs) {
  std::vector<std::shared_ptr<T>> list;
  for (const auto& ref : refs) {
    if (ref) list.push_back(ref.shared());
  }
  return list;
}

// Removes every entry with this id, comparing by Id and not by pointer; an id that isn't in the
// list changes nothing.
template <class T>
void RemoveId(std::vector<std::shared_ptr<T>>& list, const std::string& id) {
  std::erase_if(list, [&id](const auto& entry) { return entry && entry->Id == id; });
}

// Which powers a world's chests can hold decides the opponents' powers there. Before the reward
// tables have loaded every power is allowed.
template <class Power>
std::vector<std::shared_ptr<Power>> AllowedInWorld(const std::vector<std::shared_ptr<Power>>& powers, int world,
                                                   bool (RewardData::*allowed)(const Power*, int) const) {
  const RewardData* rewards = DataManager::RewardInfos();
  if (!rewards) {
    engine::Debug::LogError("HomeManager: no reward tables yet; the opponents may bring every power");
    return powers;
  }
  std::vector<std::shared_ptr<Power>> kept;
  for (const auto& power : powers) {
    // The test is a pointer to a member function of RewardData, so one filter serves both towers
    // and ball powers; the result keeps the order of `powers`.
    if ((rewards->*allowed)(power.get(), world)) kept.push_back(power);
  }
  return kept;
}

// Tops `powers` up to the two every bot plays, from `fill` in order, skipping powers it holds.
void FillToTwo(std::vector<std::shared_ptr<BallParameters>>& powers, const std::vector<std::shared_ptr<BallParameters>>& fill) {
  // A list that already holds two or more is left whole, not cut to two: the new variant may pass
  // on every power its world allows.
  if (powers.size() >= BotPowers) return;
  engine::Debug::LogError("HomeManager: fewer than two ball powers for the opponents; the missing ones are filled in");
  for (const auto& power : fill) {
    if (powers.size() >= BotPowers) break;
    // Duplicates are found by pointer. With powers {A} and fill {A, B, C} the result is {A, B}; if
    // `fill` runs out first, the list stays shorter than two.
    if (power && std::find(powers.begin(), powers.end(), power) == powers.end()) powers.push_back(power);
  }
}

// Old variant: two unlocked powers, and a third when more than two are unlocked (a locked one when
// there is one). A player with fewer than two unlocked powers meets opponents whose missing powers
// come from the locked ones, then from the default powers, so each bot has its two. Returns whether
// a third was added.
bool DrawOldPowers(const GameParameters& parameters, const AbilitySaveData& abilities,
                   std::vector<std::shared_ptr<BallParameters>>& powers) {
  std::vector<std::shared_ptr<BallParameters>> unlocked;
  std::vector<std::shared_ptr<BallParameters>> locked;
  // The conditional yields a reference to one of the two vectors, so each power lands in exactly
  // one of them.
  for (const auto& power : Shared(parameters.BallParameters))
    (abilities.IsUnlocked(power->Id) ? unlocked : locked).push_back(power);
  // Both lists are shuffled before anything is taken, which turns the picks by position below into
  // random draws.
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(unlocked);
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(locked);

  for (std::size_t i = 0; i < unlocked.size() && i < BotPowers; ++i) powers.push_back(unlocked[i]);
  if (unlocked.size() > BotPowers) {
    // With 5 unlocked and 3 locked powers the third is the first locked one; with none locked it
    // is unlocked[2], which exists because the size is above 2.
    powers.push_back(locked.empty() ? unlocked[BotPowers] : locked.front());
    return true;
  }
  // Reached with two unlocked powers or fewer. With exactly two, FillToTwo returns at once; with
  // one, the first shuffled locked power joins it, and the default powers count only when the
  // locked ones run out.
  std::vector<std::shared_ptr<BallParameters>> fill = locked;
  for (const auto& power : Shared(parameters.DefaultBallParameters)) fill.push_back(power);
  FillToTwo(powers, fill);
  return false;
}

}  // namespace

// Builds the four opponent lists in locals and hands them over at the end, so the early return
// leaves the lists of an earlier draw in place. LoadBots picks from these lists and has to run
// afterwards; _currentWorld must be set before, as it decides which towers and powers are allowed.
void HomeManager::InitializeEnemies() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const SkinManager* skins = SkinManager::Instance();
  if (!hub || !skins) {
    engine::Debug::LogError("HomeManager: no player data or skin manager to draw the opponents from");
    return;
  }
  const GameParameters& parameters = App::Parameters();
  const AbilitySaveData& abilities = hub->AbilitySaveState.State;
  const ABTestManager* ab = ABTestManager::Instance();
  // Without a test manager the player counts as being in the new variant.
  const bool oldVersion = ab && ab->OldVersion();

  std::vector<std::shared_ptr<BallSkinParameters>> balls = skins->GetDefaultBallsSkins();
  std::vector<std::shared_ptr<BallSkinParameters>> unlockable = skins->GetUnlockableBallSkins();
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(unlockable);
  // The default ball skins are all kept; the shuffle makes these up to three extra ones a random
  // choice.
  for (std::size_t i = 0; i < unlockable.size() && i < UnlockableBallSkins; ++i) balls.push_back(unlockable[i]);

  std::vector<std::shared_ptr<CharacterSkinParameters>> characters;
  const auto characterPool = Shared(parameters.CharacterSkinParameters);
  if (characterPool.empty()) engine::Debug::LogError("HomeManager: the tuning asset has no character skins");
  // The check for an empty pool sits in the loop condition, so no index is drawn from nothing and
  // the character list simply stays empty.
  for (int i = 0; i < DrawnCharacters && !characterPool.empty(); ++i)
    characters.push_back(characterPool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(characterPool.size())))]);
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(characters);

  const int worldIndex = WorldLookups::GetWorldIndex(parameters.Worlds, _currentWorld.get());
  std::vector<std::shared_ptr<TowerParameters>> towers =
      AllowedInWorld(Shared(parameters.TowerParameters), worldIndex, &RewardData::TowerAllowedInWorld);

  // The equipped tower decides what opponents may not bring. A colour row links a ball skin with a
  // tower through ExcludedTowers, and the link is followed from whichever end the player has
  // equipped.
  const std::string& equipped = abilities.TowerAbility;
  if (const ColorManager2* colors = ColorManager2::Instance()) {
    // On T_CLASSIC the player is known by colour and ball skin: the tower tied to the current
    // colour is taken out, and so is the ball skin itself.
    if (equipped == "T_CLASSIC") {
      if (const TowerColor* own = colors->GetCurrentColor(); own && own->ExcludedTowers)
        RemoveId(towers, own->ExcludedTowers->Id);
      RemoveId(balls, hub->PlayerSaveData.State.GetCurrentBallSkin());
    } else {
      const auto& table = colors->references.Colors;
      // For another tower the table is searched the other way round: the first colour that names
      // this tower gives the ball skin to remove. No matching row leaves the balls as they are.
      auto excluding = std::find_if(table.begin(), table.end(), [&equipped](const TowerColor& color) {
        return color.ExcludedTowers && color.ExcludedTowers->Id == equipped;
      });
      if (excluding != table.end() && excluding->SkinParameter) RemoveId(balls, excluding->SkinParameter->Id);
    }
  }

  std::vector<std::shared_ptr<BallParameters>> powers;
  if (oldVersion) {
    // The flag tells the start panel whether a third power was drawn; the new variant leaves the
    // panel alone.
    const bool third = DrawOldPowers(parameters, abilities, powers);
    if (HomeUIStart* panel = references.start.get()) panel->ShowPowers(third);
  } else {
    powers = AllowedInWorld(Shared(parameters.BallParameters), worldIndex, &RewardData::BonusAllowedInWorld);
    for (const auto& power : powers) engine::Debug::Log("Add power for bots : " + power->Id);
    // The default powers step in only when the world allows fewer than two.
    FillToTwo(powers, Shared(parameters.DefaultBallParameters));
  }

  // The handover comes after the last use of the locals, since a moved-from list must not be read
  // again.
  GameReferences::enemyBalls = std::move(balls);
  GameReferences::enemyCharacters = std::move(characters);
  GameReferences::enemyPowers = std::move(powers);
  GameReferences::EnemyTowers = std::move(towers);
}

// Makes one entry per opponent from the lists InitializeEnemies left, and swaps the home character
// for the one of the equipped tower. The old bots are cleared first, so a failed start leaves none
// rather than those of an earlier match.
void HomeManager::LoadBots() {
  GameReferences::BotListDatas.clear();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const SkinManager* skins = SkinManager::Instance();
  if (!hub || !skins) {
    engine::Debug::LogError("HomeManager: no player data or skin manager to prepare the bots with");
    return;
  }
  const GameParameters& parameters = App::Parameters();
  const std::shared_ptr<Map> map = WorldLookups::FindMapData(parameters.Worlds, hub->ProgressionSaveState.State.CurrentLevel);
  // The player takes one of the map's places: a map for 4 gets 3 bots. An unknown level gets none.
  const int count = map ? map->maxPlayerCount - 1 : 0;

  const std::shared_ptr<TowerParameters> equipped = parameters.GetTowerParameters(hub->AbilitySaveState.State.TowerAbility);
  // A copy, because towers are taken out of it as they are handed out and
  // GameReferences::EnemyTowers must stay complete for the next call.
  std::vector<std::shared_ptr<TowerParameters>> pool = GameReferences::EnemyTowers;
  // The player's own tower leaves the pool before the shuffle, so no bot draws it from there.
  std::erase(pool, equipped);
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(pool);

  const engine::Color shadow = skins->GetLocalPlayerBallSkin()->Color.shadowColor;
  if (equipped && !equipped->CharacterPrefab.empty()) {
    engine::GameObject* figure = equipped->CharacterPrefab.Instantiate();
    // The old character goes only once the new figure proves to have a CharacterSkin; a figure
    // without one is destroyed and the old character stays.
    if (CharacterSkin* character = figure ? figure->GetComponent<CharacterSkin>() : nullptr) {
      figure->transform()->SetLocalScale({CharacterScale, CharacterScale, CharacterScale});
      if (CharacterSkin* old = _localCharacterSkin.get()) {
        // The position is read before the old object is destroyed, so the new character stands
        // where the old one stood.
        character->SetPosition(old->GetPosition());
        Destroy(old->gameObject());
      }
      character->SetColor(shadow);
      _localCharacterSkin = character;
    } else if (figure) {
      Destroy(figure);
    }
  }

  const std::shared_ptr<TowerParameters> defaultTower = parameters.DefaultTowerParameters.shared();
  const auto& characters = GameReferences::enemyCharacters;
  const auto& balls = GameReferences::enemyBalls;
  for (int i = 0; i < count; ++i) {
    GameReferences::BotDatas bot;
    if (!characters.empty())
      bot.Skin = characters[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(characters.size())))];
    bot.Nickname = BotNames::GetRandomName();
    // Each tower in the pool is handed out once. With 2 towers and 3 bots, the third bot gets the
    // default tower.
    if (!pool.empty()) {
      bot.Tower = pool.front();
      pool.erase(pool.begin());
    } else {
      bot.Tower = defaultTower;
    }
    // The default tower has no ball of its own here, so the bot's index picks one: with 3 balls,
    // bot 4 takes 4 % 3 = 1. A missing tower goes the same way, because the other branch
    // dereferences it.
    if (bot.Tower == defaultTower || !bot.Tower) {
      // More bots than opponent ball skins: they come round again.
      bot.Ball = balls.empty() ? parameters.DefaultBallSkinParameters.shared()
                               : balls[static_cast<std::size_t>(i) % balls.size()];
    } else {
      bot.Ball = skins->GetBallSkinParamByTower(*bot.Tower);
    }
    GameReferences::BotListDatas.push_back(std::move(bot));
  }
  engine::Debug::Log("Bots==> " + std::to_string(GameReferences::BotListDatas.size()));
}

}  // namespace brelmoss
