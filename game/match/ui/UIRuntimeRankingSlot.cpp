/*
 * Turns a participant's rank and score into one row's look and place. UpdateRank, called by the
 * ranking's refresh, sets texts and colours directly but only stores the target position and
 * opacity; LateUpdate moves the row towards them on each frame in between. The two HUD variants
 * share the geometry and differ in colours, text and the treatment of the local player's row.
 */
#include "game/match/ui/UIRuntimeRankingSlot.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RichText.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/app/GameReferences.h"
#include "game/match/Player.h"
#include "game/match/ui/UIVariant.h"

namespace brelmoss {
namespace {

constexpr float kBotImageAlpha = 200.0f / 255.0f;

}  // namespace

Player* UIRuntimeRankingSlot::GetPlayer() const { return _player.get(); }

void UIRuntimeRankingSlot::SetPlayer(Player* player) { _player = player; }

// Rank 0 with 12.5 percent reads "1. name (12.50%)".
std::string UIRuntimeRankingSlot::OldVariantText(int rank, const std::string& nickname, float percent) {
  char share[32];
  std::snprintf(share, sizeof share, "%.2f", static_cast<double>(percent));
  return std::to_string(rank + 1) + ". " + engine::EscapeRichText(nickname) + " (" + share + "%)";
}

// The share is rounded down, so 12.5 reads 12% and 99.9 reads 99%, and 100% means the whole board.
std::string UIRuntimeRankingSlot::NewVariantText(const std::string& nickname, float percent) {
  return engine::EscapeRichText(nickname) + " (" + std::to_string(static_cast<long>(std::floor(percent))) + "%)";
}

void UIRuntimeRankingSlot::UpdateRank(int maxPoints) {
  const Player* player = _player.get();
  if (!player || maxPoints <= 0) return;
  const int k = player->RuntimeRank;
  const int n = App::Parameters().RankingDisplayCount;
  const float h = references.rectTransform ? references.rectTransform->rect().height : 0.0f;
  // A board without cells shows 0 %.
  const float percent = player->MaxScore > 0 ? static_cast<float>(player->Score) / static_cast<float>(player->MaxScore) * 100.0f : 0.0f;
  // The leader's row sits at -130, a row with half the leader's score at -90 and one without cells
  // at -50.
  const float x = engine::Mathf::Lerp(-50.0f, -130.0f, static_cast<float>(player->Score) / static_cast<float>(maxPoints));
  // Each row lies its height plus 2.5 below the one before, starting at -10: with a height of 40,
  // rank 2 is at -95.
  auto rowY = [h](int rank) { return -(h * static_cast<float>(rank)) - 10.0f - 2.5f * static_cast<float>(rank); };
  const bool local = player == GameReferences::LocalPlayer.get();
  const ColorData colors = player->BallSkinParameters ? player->BallSkinParameters->Color : ColorData{};
  // A rank of -1 marks a participant the ranking has dropped.
  const bool unshown = k >= n || k == -1;

  // Here the local player stands out by white text on its own colour, others by coloured text on
  // translucent black.
  if (UIOldVersion()) {
    if (references.nameText) references.nameText->SetColor(local ? engine::Color::white : colors.mainColor);
    if (references.mainImage) references.mainImage->SetColor(local ? colors.mainColor : engine::Color(0.0f, 0.0f, 0.0f, kBotImageAlpha));
    if (references.nameText) references.nameText->SetText(OldVariantText(k, player->Nickname, percent));
    if (local) {
      _targetAlpha = 1.0f;
      // Out of the shown rows, the local player's row is parked just under them.
      _targetPosition = k < n ? engine::Vector2{x, rowY(k)}
                              : engine::Vector2{x, -(h * static_cast<float>(n)) - static_cast<float>(n) - 17.5f};
    } else {
      _targetAlpha = unshown ? 0.0f : 1.0f;
      _targetPosition = unshown ? engine::Vector2{0.0f, rowY(n)} : engine::Vector2{x, rowY(k)};
    }
    return;
  }
  if (references.Triangles) references.Triangles->SetActive(local);
  if (references.Triangle) references.Triangle->SetColor(colors.mainColor);
  if (references.mainImage) references.mainImage->SetColor(colors.mainColor);
  if (references.TriangleShadow) references.TriangleShadow->SetColor(colors.shadowColor);
  if (references.RankBackground) references.RankBackground->SetColor(colors.shadowColor);
  if (references.RankText) references.RankText->SetText(std::to_string(k + 1));
  if (references.nameText) references.nameText->SetText(NewVariantText(player->Nickname, percent));
  _targetAlpha = unshown ? 0.0f : 1.0f;
  // A hidden row waits just past the last shown place, so it slides in from below when its rank
  // improves. The local player's row gets no exception in this variant.
  _targetPosition = unshown ? engine::Vector2{0.0f, rowY(n)} : engine::Vector2{x, rowY(k)};
}

// A row 100 units away has 86.5 left after one frame and about 23 after ten, so it slows down as
// it arrives. Until the first UpdateRank the target opacity is 0, which fades a new row out.
void UIRuntimeRankingSlot::LateUpdate() {
  if (references.canvasGroup)
    references.canvasGroup->SetAlpha(engine::Mathf::Lerp(references.canvasGroup->alpha(), _targetAlpha, _lerpSpeed));
  if (references.rectTransform)
    references.rectTransform->SetAnchoredPosition(
        engine::Vector2::Lerp(references.rectTransform->anchoredPosition(), _targetPosition, _lerpSpeed));
}

void UIRuntimeRankingSlot::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.rectTransform);
  map.Remap(references.canvasGroup);
  map.Remap(references.nameText);
  map.Remap(references.mainImage);
  map.Remap(references.RankBackground);
  map.Remap(references.RankText);
  map.Remap(references.Triangles);
  map.Remap(references.Triangle);
  map.Remap(references.TriangleShadow);
  map.Remap(_player);
}

}  // namespace brelmoss
