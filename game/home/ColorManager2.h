#pragma once

#include <string>
#include <vector>

#include "game/app/SingletonMB.h"
#include "game/home/TowerColor.h"

namespace brelmoss {

// The persistent player-colour table: the colours a player may take, keyed by ball-skin id. It
// survives scene loads from its start on. The lookups never fail while the table has an entry:
// an id without an entry gives the first one.
class ColorManager2 : public SingletonMB<ColorManager2> {
 public:
  struct EditorReferences {
    // In the order the builder's colour list shows them; the first is the fallback.
    std::vector<TowerColor> Colors;

    template <class V>
    void Visit(V& v) {
      v("Colors", Colors);
    }
  };

  // The designer asset holding the packaged table.
  static constexpr const char* AssetId = "skins/PlayerColors";

  EditorReferences references;
  // The colour of a player who has chosen none.
  std::string DefaultColor = "B_DEFAULT_YELLOW";

  // The first entry whose ball skin has that id, else the first entry; nullptr (logged) only when
  // the table is empty. Valid until the table changes.
  const TowerColor* GetBySkinParam(const std::string& id) const;
  // The entry of the player's chosen colour (PlayerSaveData.BallSkinId). An empty id becomes
  // DefaultColor in the live record, without marking it dirty. Without a player-data hub: the
  // DefaultColor entry, with an error line.
  const TowerColor* GetCurrentColor() const;
  // Sets PlayerSaveData.BallSkinId, without marking the record dirty.
  void ChooseColor(const std::string& id);

 protected:
  void Start() override;
};

}  // namespace brelmoss
