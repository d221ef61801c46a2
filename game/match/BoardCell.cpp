#include "game/match/BoardCell.h"

#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/app/ColorUtils.h"
#include "game/app/GameReferences.h"
#include "game/match/BoardManager.h"

namespace brelmoss {

namespace {

constexpr float kBumpStepSeconds = 0.2f;
const engine::Color kBuildableColor(125.0f / 255.0f, 1.0f, 125.0f / 255.0f, 1.0f);
const engine::Color kNotBuildableColor(1.0f, 125.0f / 255.0f, 125.0f / 255.0f, 1.0f);

bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// A score change for a participant that is not in the match is dropped with an error rather
// than followed through a missing player.
void AddScore(int id, int amount) {
  if (Player* player = GameReferences::FindPlayer(id)) {
    player->Score += amount;
    return;
  }
  engine::Debug::LogError("Player not found for cell owner " + std::to_string(id));
}

// Counts the engine's tween phases, moving on just before the tweens are stepped: a tween made
// while the count stands where it was has not moved yet.
std::uint64_t tweenPhases = 0;
[[maybe_unused]] const int kTweenPhaseHook = engine::Engine::AddHook(engine::EngineHook::Tweens, [] { ++tweenPhases; }, -1);

std::uint64_t TweenPhase() { return tweenPhases; }

// The board's flat copy of what a ball's step reads follows every change.
void TellBoard(const BoardCell& cell) {
  if (BoardManager* board = BoardManager::Instance()) board->RefreshState(cell);
}

}  // namespace

BoardCell::BoardCell(const BoardCell& other)
    : engine::MonoBehaviour(other),
      OwnerId(other.OwnerId),
      CanBeConverted(other.CanBeConverted),
      CellEffect(other.CellEffect),
      Position(other.Position),
      references(other.references),
      _bumpColor(other._bumpColor),
      _sideShownBeforeBump(other._sideShownBeforeBump),
      Color(other.Color),
      IsBorderCell(other.IsBorderCell),
      Type(other.Type),
      _currentEffect(other._currentEffect) {}

void BoardCell::SetOwner(int id) {
  AddScore(OwnerId, -1);
  AddScore(id, 1);
  OwnerId = id;
  TellBoard(*this);
}

void BoardCell::SetColor(const engine::Color& color) {
  if (!CanBeConverted) return;
  Color = color;
  if (references.cellRenderer) ColorUtils::SetPropertyBlockColor(*references.cellRenderer, color);
  if (IsShown(references.sideRendererObject) && references.sideRenderer)
    ColorUtils::SetPropertyBlockColor(*references.sideRenderer, color);
}

void BoardCell::SetMaterial(std::shared_ptr<engine::Material> material) {
  if (!CanBeConverted) return;
  if (references.cellRenderer) references.cellRenderer->SetSharedMaterial(material);
  if (IsShown(references.sideRendererObject) && references.sideRenderer)
    references.sideRenderer->SetSharedMaterial(material);
}

void BoardCell::BumpAndColor(const engine::Color& color, float magnitude, float delay) {
  if (!CanBeConverted) return;
  // A side known to show stays as it is: the object is not reached for. Gone, it would never be
  // restored, so what it showed before does not matter.
  bool sideWasShown = true;
  if (_sideShown != Shown::Yes) {
    engine::GameObject* side = references.sideRendererObject.get();
    sideWasShown = side && side->activeSelf();
    ShowSide(true);
  }

  // What the top of the bump needs waits on the cell, so the callbacks hold only a Ref and make
  // no allocation of their own: a new bump kills these tweens before it overwrites them.
  _bumpColor = color;
  _sideShownBeforeBump = sideWasShown;

  // Balls of two owners on one cell convert it back and forth, several times before the tweens
  // move. A rise made since the last tween phase, with this bump's height and delay, has not
  // moved yet and plays exactly as a new one would: it stays, and so does the cell at rest.
  engine::Transform* cellTransform = transform();
  if (_rise.phase == TweenPhase() && _rise.magnitude == magnitude && _rise.delay == delay && _rise.tween.IsActive() &&
      cellTransform->localPosition().y == 0.0f)
    return;

  engine::Tweens::Kill(cellTransform);
  engine::Vector3 rest = cellTransform->localPosition();
  rest.y = 0.0f;
  cellTransform->SetLocalPosition(rest);

  engine::Tween rise = engine::DOLocalMoveY(cellTransform, magnitude * 0.5f, kBumpStepSeconds).SetEase(engine::Ease::Linear);
  // A tween starts without delay: a conversion's bump, which has none, saves a look-up of the tween.
  if (delay > 0.0f) rise.SetDelay(delay);
  rise.OnComplete([self = engine::Ref<BoardCell>(this)] {
    if (BoardCell* cell = self.get()) cell->BumpTop();
  });
  _rise = {rise, TweenPhase(), magnitude, delay};
}

void BoardCell::BumpTop() {
  Color = _bumpColor;
  // Each reference resolved once, and a side known to show not reached for (its renderer sits on
  // it and goes with it): the tops of a thousand balls' conversions come to cells that have long
  // left the cache.
  if (engine::Renderer* top = references.cellRenderer.get()) ColorUtils::SetPropertyBlockColor(*top, Color);
  if (_sideShown == Shown::Yes || IsShown(references.sideRendererObject)) {
    if (engine::Renderer* side = references.sideRenderer.get()) ColorUtils::SetPropertyBlockColor(*side, Color);
  }
  engine::DOLocalMoveY(transform(), 0.0f, kBumpStepSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<BoardCell>(this)] {
        BoardCell* landed = self.get();
        if (!landed) return;
        // A side that showed before the bump and shows still is left as it is, without reaching
        // for its object.
        if (landed->_sideShownBeforeBump && landed->_sideShown == Shown::Yes) return;
        landed->ShowSide(landed->_sideShownBeforeBump);
      });
}

void BoardCell::ShowSide(bool shown) {
  engine::GameObject* side = references.sideRendererObject.get();
  if (side) side->SetActive(shown);
  _sideShown = !side ? Shown::Unknown : shown ? Shown::Yes : Shown::No;
}

void BoardCell::Highlight(bool highlight, bool buildable) {
  if (Type == BoardManager::BRIDGE_H_CELL || Type == BoardManager::BRIDGE_V_CELL) return;
  const engine::Color shown = !highlight ? Color : buildable ? kBuildableColor : kNotBuildableColor;
  engine::Renderer* renderer = references.cellRenderer.get();
  if (Type == BoardManager::GRID_CELL && renderer) renderer->gameObject()->SetActive(highlight);
  if (renderer) ColorUtils::SetPropertyBlockColor(*renderer, shown);
}

void BoardCell::SetBorderCell(bool state) {
  IsBorderCell = state;
  ShowSide(state);
  if (references.waterRendererObject) references.waterRendererObject->SetActive(state);
}

void BoardCell::SetEffect(brelmoss::CellEffect effect, const engine::PrefabRef& effectTemplate) {
  if (CellEffect == effect) return;
  CellEffect = effect;
  TellBoard(*this);
  if (_currentEffect) engine::Object::Destroy(_currentEffect.get());
  _currentEffect = nullptr;
  if (!effectTemplate.empty()) _currentEffect = effectTemplate.Instantiate(references.effectContainer.get());
}

BoardCell::~BoardCell() {
  CellGrid<BoardCell*>* grid = _gridEntry.grid.get();
  if (grid && (*grid)(_gridEntry.x, _gridEntry.y) == this) (*grid)(_gridEntry.x, _gridEntry.y) = nullptr;
}

void BoardCell::OnDestroy() {
  if (BoardManager* board = BoardManager::Instance()) board->ForgetCell(*this);
}

void BoardCell::RemapReferences(engine::ReferenceMap& map) {
  _sideShown = Shown::Unknown;
  map.Remap(references.cellRenderer);
  map.Remap(references.sideRendererObject);
  map.Remap(references.sideRenderer);
  map.Remap(references.waterRendererObject);
  map.Remap(references.effectContainer);
  map.Remap(_currentEffect);
}

}  // namespace brelmoss
