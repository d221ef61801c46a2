#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "tests/engine/math/Near.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using testing::Near;

// A game's replacement for the screen-size rule: always twice the reference.
class DoublingScaler : public CanvasScaler {
 protected:
  void HandleScaleWithScreenSize() override { ApplyScaleFactor(2.0f); }
};

class CanvasTest : public testing_support::UIFixture {};

TEST_F(CanvasTest, ScalersSetTheScaleAndDisabledOnesPutItBack) {
  Canvas* canvas = MakeCanvas("Canvas");
  CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetScaleFactor(1.5f);
  Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  EXPECT_TRUE(Near(canvas->rectTransform()->rect().size(), {720, 1280}));
  scaler->SetEnabled(false);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);

  Canvas* other = MakeCanvas("Other");
  auto* doubling = other->gameObject()->AddComponent<DoublingScaler>();
  doubling->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  Step();
  EXPECT_FLOAT_EQ(other->scaleFactor(), 2.0f);

  other->SetScaleFactor(0.0f);
  EXPECT_TRUE(logs.ContainsWarning("Canvas 'Other': scale factor 0.000000 is not positive; it stays 2.000000"));
}

TEST_F(CanvasTest, GraphicsDrawInHierarchyOrderClippedByTheMasksAbove) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* back = MakeImage("Back", canvas->transform(), {0, 0}, {400, 400});
  back->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Image* inside = MakeImage("Inside", back->transform(), {150, 0}, {200, 100});
  Image* front = MakeImage("Front", canvas->transform());
  // A nested canvas that sorts on its own draws separately.
  Canvas* popup = MakeImage("Popup", canvas->transform())->gameObject()->AddComponent<Canvas>();
  popup->SetOverrideSorting(true);
  MakeImage("Popup Child", popup->transform());

  Canvas* hud = MakeCanvas("HUD", -1);
  EXPECT_EQ(Canvas::DrawingOrder(), (std::vector<Canvas*>{hud, canvas, popup}));
  popup->SetSortingOrder(-5);
  EXPECT_EQ(Canvas::DrawingOrder(), (std::vector<Canvas*>{popup, hud, canvas}));

  std::vector<Graphic*> drawn = canvas->CollectGraphics();
  EXPECT_EQ(drawn, (std::vector<Graphic*>{back, inside, front}));
  EXPECT_EQ(inside->canvas(), canvas);
  EXPECT_EQ(popup->CollectGraphics().size(), 2u);
  EXPECT_FALSE(Clipping::IsDrawn(*back));

  Rect clip;
  ASSERT_TRUE(Clipping::ScreenClipRect(*inside, clip));
  EXPECT_TRUE(Near(clip.min(), {340, 760}));
  EXPECT_TRUE(Near(clip.max(), {740, 1160}));
  EXPECT_FALSE(Clipping::ScreenClipRect(*back, clip));
}

TEST_F(CanvasTest, NestedGroupsMultiplyUpToOneThatIgnoresItsParents) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* outer = MakeRect("Outer", canvas->transform());
  RectTransform* middle = MakeRect("Middle", outer);
  Image* inner = MakeImage("Inner", middle);
  inner->SetColor({1, 1, 1, 0.8f});
  CanvasGroup* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
  outerGroup->SetAlpha(0.5f);
  outerGroup->SetInteractable(false);
  outerGroup->SetBlocksRaycasts(false);
  CanvasGroup* middleGroup = middle->gameObject()->AddComponent<CanvasGroup>();
  middleGroup->SetAlpha(0.5f);

  const GameObject& object = *inner->gameObject();
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(object), 0.25f);
  EXPECT_FLOAT_EQ(inner->colorForDrawing().a, 0.2f);
  EXPECT_FALSE(CanvasGroup::GroupsAllowInteraction(object));
  EXPECT_FALSE(CanvasGroup::GroupsBlockRaycasts(object));

  middleGroup->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(object), 0.5f);
  EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(object));
  EXPECT_TRUE(CanvasGroup::GroupsBlockRaycasts(object));

  // A disabled group counts for nothing.
  middleGroup->SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(object), 0.5f);
  EXPECT_FALSE(CanvasGroup::GroupsAllowInteraction(object));
}

}  // namespace
}  // namespace engine
