#pragma once

namespace brelmoss {

// The island's level and XP (BuildingSaveData.IslandLevel and IslandXP) as the builder screen's
// gauge last showed them. The builder screen holds one.
class IslandLevel {
 public:
  // The XP that completes `level` (levels below 1 read level 1's row of the sheet "IslandXP");
  // 1000000 when the sheet has no such row, which its lookup logs.
  static int GetXpMaxForLevel(int level);

  // Takes the record's XP and level and shows them on the builder screen's gauge, when it runs.
  void UpdateXP(bool animate);
  // Adds `xp` to the record; reaching the XP of the level last shown raises the level by one, the
  // XP being kept. The record is marked dirty and the gauge moves to the new values.
  void AddXP(int xp);

  int Xp() const { return _xp; }
  int Level() const { return _level; }

 private:
  int _xp = 0;
  int _level = 1;
};

}  // namespace brelmoss
