#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/SingletonMB.h"

namespace brelmoss {

class Chip;

// The notification badges, named by dotted ids ("shop.freechest", "world.Tower.T_SPEED"). Lighting
// an id lights every shorter prefix too, so a tab shows its marker whenever anything below it is
// new. The lit ids form a tree kept in the local preference "CHIPS"; every registered badge view is
// told whether to show its marker. The manager survives scene loads from its wake on.
class ChipManager : public SingletonMB<ChipManager> {
 public:
  static constexpr const char* ChipsKey = "CHIPS";
  static constexpr const char* FreeChestChip = "shop.freechest";

  // One lit id; `Id` is the full dotted id (world.Tower, not Tower).
  struct ChipTree {
    std::string Id;
    std::vector<std::shared_ptr<ChipTree>> Childs;
  };

  // The root node "root"; it is never stored.
  std::shared_ptr<ChipTree> ChipsRoot;

  // Lights `Id` and its prefixes; a lit id changes nothing. Outside loading (`fromSave` false) the
  // set is saved and the views redrawn.
  void AddChip(const std::string& Id, bool fromSave);
  // Clears `Id`, then each prefix left with nothing below it; an id with badges below it stays lit,
  // and so do its ancestors. An id that is not lit clears nothing. Always redraws and saves.
  void RemoveChip(const std::string& Id);
  // Whether `Id` (a leaf or a prefix) is lit.
  bool HasChip(const std::string& Id) const;

  void RegisterUIChip(Chip& chip);
  void UnRegisterUIChip(Chip& chip);

  // The first direct child of `root` with that full id, or nullptr; deeper nodes are not searched.
  static std::shared_ptr<ChipTree> GetChipNonRecursive(const ChipTree& root, const std::string& Id);

  // Drops the top-level ids with nothing below them, then redraws every registered view.
  void RefreshChips();

  // Rebuilds the tree from "CHIPS".
  void Load();
  // Writes every lit id, in the order they were lit, joined with '|', into "CHIPS".
  void Save();
  // Lights the free shop chest when it was last opened more than four hours ago (device clock).
  void CheckChips();

 protected:
  void Awake() override;

 private:
  std::shared_ptr<ChipTree> Find(const std::string& Id) const;
  void Forget(const std::string& Id);

  // Every lit node except the root.
  std::vector<std::shared_ptr<ChipTree>> _chipsDico;
  std::vector<engine::Ref<Chip>> _uiChips;
};

}  // namespace brelmoss
