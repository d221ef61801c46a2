#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/match/CellGrid.h"

namespace brelmoss {

enum class CellEffect { None = 0, Ice = 1 };

// One square of the board: its owner, its colour and an optional effect. The object stands at
// local (x, 0, y) under the board container. A cell that cannot be converted (a bridge read from a
// map) ignores colouring and bumps.
class BoardCell : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The top face.
    engine::Ref<engine::Renderer> cellRenderer;
    // The cliff face under the cell's edge; a convertible cell template must have its object,
    // since the bump switches it on and off.
    engine::Ref<engine::GameObject> sideRendererObject;
    // On the side face's object.
    engine::Ref<engine::Renderer> sideRenderer;
    engine::Ref<engine::GameObject> waterRendererObject;
    // Parent of the effect object.
    engine::Ref<engine::Transform> effectContainer;
  };

 private:
  // The running bump's rise, with the tween phase it was made in and what it was made with.
  struct Rise {
    engine::Tween tween;
    std::uint64_t phase = 0;
    float magnitude = 0.0f;
    float delay = 0.0f;
  };
  enum class Shown : std::uint8_t { Unknown, Yes, No };

 public:
  // What a conversion reads comes first, in the cache line after the engine's part of the
  // object: a thousand balls convert cells that have long left the cache.
  // Id of the owning participant; -1 is the neutral player.
  int OwnerId = -1;
  // Fixed once the board has placed the cell: the board's flat copy of the cell takes it then.
  bool CanBeConverted = true;
  brelmoss::CellEffect CellEffect = brelmoss::CellEffect::None;
  // Grid coordinates.
  engine::Vector2Int Position;

 private:
  // Whether the side face's object is shown, as the cell last set or found it. Only the cell
  // shows and hides it, so the bumps of a cell converted again and again need not reach for the
  // object to know.
  Shown _sideShown = Shown::Unknown;
  Rise _rise;

 public:
  // What the top of a bump reads follows.
  EditorReferences references;

 private:
  // The running bump's colour and whether the side face showed before it.
  engine::Color _bumpColor = engine::Color(1, 1, 1, 1);
  bool _sideShownBeforeBump = false;

 public:
  // The colour last applied by SetColor or by a bump.
  engine::Color Color = engine::Color(1, 1, 1, 1);
  // The cell shows its side and water edging.
  bool IsBorderCell = false;
  // Board cell type code.
  int Type = 0;

  // Moves one point of score from the old owner to `id`, both looked up in
  // GameReferences::PlayerById, then takes `id` as owner. It does not check that the owner
  // changes: callers do.
  void SetOwner(int id);
  // Convertible cells only: Color, the top face and, when shown, the side face.
  void SetColor(const engine::Color& color);
  // Convertible cells only: the top face's material and, when shown, the side face's.
  void SetMaterial(std::shared_ptr<engine::Material> material);
  // The conversion animation: after `delay` seconds the cell rises to magnitude / 2 in 0.2 s,
  // takes the colour at the top and comes back down in 0.2 s. A new bump cancels a running one,
  // whose colour and side-face restore then never happen.
  void BumpAndColor(const engine::Color& color, float magnitude, float delay);
  // The builder's placement highlight, green where buildable and red where not; without
  // `highlight` the cell shows its own Color again. Bridges never change; a grid marker is shown
  // only while highlighted.
  void Highlight(bool highlight, bool buildable);
  // Shows or hides the side and water edging with the flag.
  void SetBorderCell(bool state);
  // Nothing when the cell has that effect already; otherwise the current effect object goes and,
  // unless the template reference is empty, a copy of it is made under the effect container.
  void SetEffect(brelmoss::CellEffect effect, const engine::PrefabRef& effectTemplate);

  BoardCell() = default;
  // A copy stands in no grid, has no bump running and finds out whether its side shows.
  BoardCell(const BoardCell& other);
  // Clears the board's raw pointer to the cell, whatever frees the cell object (a Destroy, its
  // scene going, the engine's reset; with or without OnDestroy reaching the board).
  ~BoardCell() override;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  friend class BoardManager;
  // Where the board that placed the cell keeps its raw pointer: the board's grid, shared so that
  // it outlives the board, and the cell's entry in it.
  struct GridEntry {
    std::shared_ptr<CellGrid<BoardCell*>> grid;
    int x = 0;
    int y = 0;
  };
  // The bump's top: the colour goes on and the cell comes back down.
  void BumpTop();
  // Shows or hides the side face's object, when there is one.
  void ShowSide(bool shown);

  engine::Ref<engine::GameObject> _currentEffect;
  GridEntry _gridEntry;
};

}  // namespace brelmoss
