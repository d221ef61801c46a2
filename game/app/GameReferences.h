#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "game/home/SkinParameters.h"
#include "game/match/Player.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

// The hand-over between the home scene and the match. The home scene fills in the opponents of the
// next match, which keep their values until the next preparation; the match publishes its players.
// The players are weak references: once the match scene is gone they read as empty. Everything here
// goes back to its start with Engine::Reset, as the objects do.
struct GameReferences {
  // One prepared opponent.
  struct BotDatas {
    std::shared_ptr<CharacterSkinParameters> Skin;
    std::shared_ptr<BallSkinParameters> Ball;
    std::string Nickname;
    std::shared_ptr<TowerParameters> Tower;
  };

  // Players by id in ascending id order, as a map would hold them. The few entries sit sorted in
  // one array: every cell conversion looks up two owners.
  class PlayerTable {
   public:
    using Entry = std::pair<int, engine::Ref<Player>>;

    // The entry of `id`, made empty when there is none.
    engine::Ref<Player>& operator[](int id) {
      auto at = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& entry) { return entry.first >= id; });
      if (at == _entries.end() || at->first != id) at = _entries.insert(at, Entry(id, nullptr));
      return at->second;
    }
    // The player under `id`; nullptr when there is none or it is gone.
    Player* Find(int id) const {
      // The ids of a match run without gaps from the neutral player's, so the entry is first
      // looked for where it stands then.
      if (!_entries.empty()) {
        const std::int64_t offset = static_cast<std::int64_t>(id) - _entries.front().first;
        const auto at = static_cast<std::size_t>(offset);
        if (offset >= 0 && at < _entries.size() && _entries[at].first == id) return _entries[at].second.get();
      }
      for (const Entry& entry : _entries) {
        if (entry.first == id) return entry.second.get();
      }
      return nullptr;
    }
    void clear() { _entries.clear(); }
    std::size_t size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

   private:
    std::vector<Entry> _entries;
  };

  static inline engine::Ref<Player> LocalPlayer;
  // The local player at 0, the bots from 1, the neutral player at -1.
  static inline PlayerTable PlayerById;

  static inline std::vector<std::shared_ptr<CharacterSkinParameters>> enemyCharacters;
  static inline std::vector<std::shared_ptr<BallSkinParameters>> enemyBalls;
  // Each bot takes the first two.
  static inline std::vector<std::shared_ptr<BallParameters>> enemyPowers;
  static inline std::vector<std::shared_ptr<TowerParameters>> EnemyTowers;
  // One entry per extra player of the map; entry i - 1 is bot i.
  static inline std::vector<BotDatas> BotListDatas;
  static inline bool hasUnlockedNewWorld = false;

  // Enters the player under its id. A second player given the same id replaces the first, with a
  // warning: the later one is the one the match plays with.
  static void RegisterPlayer(Player& player) {
    engine::Ref<Player>& entry = PlayerById[player.PlayerId];
    if (entry && entry.get() != &player)
      engine::Debug::LogWarning("Two players with the id " + std::to_string(player.PlayerId) + ": " + entry->Nickname +
                                " is replaced by " + player.Nickname);
    entry = &player;
  }

  // The match player of that id while the match lasts; nullptr when none was published or the
  // match is over.
  static Player* FindPlayer(int id);

  // Everything back to its start; Engine::Reset calls it.
  static void Reset();
};

}  // namespace brelmoss
