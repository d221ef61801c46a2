#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/AssetRef.h"
#include "engine/math/Vector2.h"
#include "game/home/SkinParameters.h"
#include "game/home/World.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/TowerParameters.h"
#include "game/rewards/ItemKinds.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

// The tuning asset of the game, "GameParameters" among the designer assets, reached everywhere
// through App::Parameters(). It lists the worlds, skins and powers, the match constants and the bot
// timing. The defaults below are those of a new asset; the packaged asset sets the real values.
// It never changes at run time.
class GameParameters {
 public:
  // Bot timing; each range is (min, max) float seconds, drawn uniformly.
  struct BotParam {
    // Wait between two buying bursts.
    engine::Vector2 RandomDelay{2.0f, 10.0f};
    // Wait before the first burst.
    engine::Vector2 StartRD{1.0f, 3.0f};
    // Wait after each purchase within a burst.
    engine::Vector2 BuyRD{0.2f, 0.5f};
    // Bursts after which a bot always takes the long wait.
    int MaxBallPerFrame = 50;

    template <class V>
    void Visit(V& v) {
      v("RandomDelay", RandomDelay);
      v("StartRD", StartRD);
      v("BuyRD", BuyRD);
      v("MaxBallPerFrame", MaxBallPerFrame);
    }
  };

  // A chest kind's picture; declared for the designers, held by no field.
  struct ChestIcons {
    brelmoss::LootboxParameters::ChestType Type = brelmoss::LootboxParameters::ChestType::WOOD;
    engine::TextureRef Icon;

    template <class V>
    void Visit(V& v) {
      v("Type", Type);
      v("Icon", Icon);
    }
  };

  // The asset id of the packaged tuning asset.
  static constexpr const char* AssetId = "GameParameters";

  // Given to an account that has no nickname.
  std::string DefaultNickname = "Player";
  // In play order; the first world's first map starts a new player.
  std::vector<engine::AssetRef<World>> Worlds;
  engine::AssetRef<brelmoss::BallSkinParameters> NeutralBallSkinParameters;
  engine::AssetRef<brelmoss::BallSkinParameters> DefaultBallSkinParameters;
  std::vector<engine::AssetRef<brelmoss::BallSkinParameters>> BallSkinParameters;
  engine::AssetRef<brelmoss::CharacterSkinParameters> DefaultCharacterSkinParameters;
  std::vector<engine::AssetRef<brelmoss::CharacterSkinParameters>> CharacterSkinParameters;
  // Rows of the live ranking.
  int RankingDisplayCount = 4;
  // Match coins of every player when a match starts.
  int StartingCoins = 100;
  int SuddenDeathTimerInSeconds = 900;
  int SuddenDeathDurationInSeconds = 30;
  // The ball every main tower launches.
  engine::AssetRef<brelmoss::BallParameters> MainBallParameters;
  // Default tower power of the old variant.
  engine::AssetRef<brelmoss::TowerParameters> OldTower;
  // Default tower power of the new variant, and the tower of a bot that drew none.
  engine::AssetRef<brelmoss::TowerParameters> DefaultTowerParameters;
  std::vector<engine::AssetRef<brelmoss::TowerParameters>> TowerParameters;
  // Ball powers every player owns from the start.
  std::vector<engine::AssetRef<brelmoss::BallParameters>> DefaultBallParameters;
  // Every ball power; the first two fill an empty loadout.
  std::vector<engine::AssetRef<brelmoss::BallParameters>> BallParameters;
  // Lootboxes of the new and of the old variant; entry i is the lootbox of chest kind i.
  std::vector<engine::AssetRef<brelmoss::LootboxParameters>> NewLootBoxParameters;
  std::vector<engine::AssetRef<brelmoss::LootboxParameters>> LootboxParameters;
  int WoodChestQuantity = 5;
  int SilverChestQuantity = 10;
  int GoldChestQuantity = 15;
  // Currency reward of a won level.
  int CurrencyEarnedByLevel = 100;
  // The item through which that currency is granted.
  engine::AssetRef<ItemParameters> CurrencyItemParameters;
  // Land pieces granted by chests.
  engine::AssetRef<GroundItemParameters> GroundParameter;
  std::vector<engine::AssetRef<GroundItemParameters>> BridgeParameters;
  BotParam OldBots;
  BotParam NewBots;

  template <class V>
  void Visit(V& v) {
    v("DefaultNickname", DefaultNickname);
    v("Worlds", Worlds);
    v("NeutralBallSkinParameters", NeutralBallSkinParameters);
    v("DefaultBallSkinParameters", DefaultBallSkinParameters);
    v("BallSkinParameters", BallSkinParameters);
    v("DefaultCharacterSkinParameters", DefaultCharacterSkinParameters);
    v("CharacterSkinParameters", CharacterSkinParameters);
    v("RankingDisplayCount", RankingDisplayCount);
    v("StartingCoins", StartingCoins);
    v("SuddenDeathTimerInSeconds", SuddenDeathTimerInSeconds);
    v("SuddenDeathDurationInSeconds", SuddenDeathDurationInSeconds);
    v("MainBallParameters", MainBallParameters);
    v("OldTower", OldTower);
    v("DefaultTowerParameters", DefaultTowerParameters);
    v("TowerParameters", TowerParameters);
    v("DefaultBallParameters", DefaultBallParameters);
    v("BallParameters", BallParameters);
    v("NewLootBoxParameters", NewLootBoxParameters);
    v("LootboxParameters", LootboxParameters);
    v("WoodChestQuantity", WoodChestQuantity);
    v("SilverChestQuantity", SilverChestQuantity);
    v("GoldChestQuantity", GoldChestQuantity);
    v("CurrencyEarnedByLevel", CurrencyEarnedByLevel);
    v("CurrencyItemParameters", CurrencyItemParameters);
    v("GroundParameter", GroundParameter);
    v("BridgeParameters", BridgeParameters);
    v("OldBots", OldBots);
    v("NewBots", NewBots);
  }

  // Registers the polymorphic designer asset types; safe to call more than once.
  static void RegisterAssetTypes();
  // The packaged tuning asset, loaded once; nullptr, with the reason logged, when it does not load.
  static std::shared_ptr<GameParameters> LoadPackaged();

  // The first power of the list with exactly that id, or nullptr. When two assets share an id the
  // later one is never found.
  std::shared_ptr<brelmoss::TowerParameters> GetTowerParameters(const std::string& id) const;
  std::shared_ptr<brelmoss::BallParameters> GetBallParameters(const std::string& id) const;
  // The same search as GetTowerParameters.
  std::shared_ptr<brelmoss::TowerParameters> GetHeroParameters(const std::string& id) const;

  // The bot timing of the running variant, chosen at each read: OldBots in the old variant, else
  // NewBots (also while no A/B manager is loaded, the code default being the new variant).
  const BotParam& BotParameters() const;
};

}  // namespace brelmoss
