#pragma once

namespace brelmoss {

class BoardManager;

// The board's templates: the four cell kinds and the ice effect. Every cell stands one unit square
// at its grid spot; its top face is at height 0, so balls roll on y = 0.
struct BoardPrefabs {
  static constexpr const char* Cell = "Cell";
  static constexpr const char* GridCell = "Grid Cell";
  static constexpr const char* BridgeH = "Bridge H";
  static constexpr const char* BridgeV = "Bridge V";
  static constexpr const char* IceEffect = "Ice Effect";

  static void Register();
  // Points a board manager's template references at the templates above.
  static void Assign(BoardManager& board);
};

}  // namespace brelmoss
