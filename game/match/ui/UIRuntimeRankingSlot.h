#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brelmoss {

class Player;

// One row of the live ranking: a participant's rank, nickname and share of the board. The
// ranking's refresh gives the row its place and opacity; the row glides there a fixed fraction of
// the way each frame.
class UIRuntimeRankingSlot : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> mainImage;
    // The new variant's rank badge and the marker of the local player's row.
    engine::Ref<engine::Image> RankBackground;
    engine::Ref<engine::Text> RankText;
    engine::Ref<engine::GameObject> Triangles;
    engine::Ref<engine::Image> Triangle;
    engine::Ref<engine::Image> TriangleShadow;
  };

  // The share of the way to its target a row covers each frame.
  static constexpr float _lerpSpeed = 0.135f;

  EditorReferences references;

  Player* GetPlayer() const;
  void SetPlayer(Player* player);
  engine::RectTransform* rectTransform() const { return references.rectTransform.get(); }
  const engine::Vector2& TargetPosition() const { return _targetPosition; }
  float TargetAlpha() const { return _targetAlpha; }

  // Colours, text, target place and opacity from the participant's rank and score; `maxPoints`
  // is the leader's score (above 0).
  void UpdateRank(int maxPoints);

  // The row's text in each variant, for rank `rank` (0 for the first), a share of `percent`.
  static std::string OldVariantText(int rank, const std::string& nickname, float percent);
  static std::string NewVariantText(const std::string& nickname, float percent);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void LateUpdate() override;

 private:
  engine::Ref<Player> _player;
  engine::Vector2 _targetPosition;
  float _targetAlpha = 0.0f;
};

}  // namespace brelmoss
