/*
 * Checks the colour helpers: conversion between colours and hex text, changes to alpha and
 * brightness, and colour overrides on a single renderer. The conversions are pure functions tested
 * from tables, while the override test needs a running engine and two renderers sharing one
 * material.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/app/ColorUtils.h"
#include "tests/support/EngineTest.h"

namespace {

namespace ColorUtils = brelmoss::ColorUtils;
using engine::Color;

TEST(ColorUtilsTest, ColoursConvertToAndFromText) {
  struct Hex {
    Color color;
    const char* rgb;
    const char* rgba;
  };
  // Channels are rounded, not cut: 0.5 * 255 = 127.5 becomes 128, or 80 in hex. Values outside 0
  // to 1 are clamped, so 2 gives FF and -1 gives 00.
  for (const Hex& c :
       {Hex{Color::red, "FF0000", "FF0000FF"}, Hex{Color(1, 0.5f, 0, 0.5f), "FF8000", "FF800080"},
        Hex{Color(0.2f, 0.4f, 0.6f, 0), "336699", "33669900"}, Hex{Color(2, -1, 0.5f, 1), "FF0080", "FF0080FF"}}) {
    EXPECT_EQ(ColorUtils::ColorToHex(c.color), c.rgb);
    EXPECT_EQ(ColorUtils::ColorToHexAlpha(c.color), c.rgba);
  }
  // 0x33 is 51, and 51 / 255 = 0.2. The number holds no alpha, so it comes as the second argument.
  EXPECT_EQ(ColorUtils::HexToColor(0x336699u, 0.5f), Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(ColorUtils::HexToColor(0xFF00FF00u, 1), Color(0, 1, 0, 1)) << "bits above 23 are ignored";
  struct Parse {
    const char* text;
    Color color;
  };
  // Six digits imply full alpha, eight carry their own, and one leading # is allowed. Text that
  // does not parse, including the empty text, gives white instead of an error.
  for (const Parse& c :
       {Parse{"FF0000", Color::red}, Parse{"#00FF00", Color::green}, Parse{"0000FF80", Color(0, 0, 1, 128 / 255.0f)},
        Parse{"nope", Color::white}, Parse{"", Color::white}, Parse{"##FF0000", Color::white}}) {
    EXPECT_EQ(ColorUtils::HexToColor(c.text), c.color) << c.text;
  }
  EXPECT_EQ(ColorUtils::ToColor("12", Color::red), "<color=#FF0000FF>12</color>");
}

TEST(ColorUtilsTest, AlphaBrightnessAndSaturation) {
  EXPECT_EQ(ColorUtils::SetAlpha(Color::red, 0.25f), Color(1, 0, 0, 0.25f));
  // An int selects the overload that counts alpha from 0 to 255: 51 / 255 = 0.2. The float
  // overload above takes the fraction itself.
  EXPECT_EQ(ColorUtils::SetAlpha(Color::red, 51), Color(1, 0, 0, 0.2f));
  // The input alpha of 0.3 is dropped: both helpers return an opaque colour. Here red halves from
  // 1 to 0.5; in the lighter case red rises from 0.5 to 1 and the other channels from 0 to 0.5.
  EXPECT_EQ(ColorUtils::GetShadowColor(Color(1, 0, 0, 0.3f), 0.5f), Color(0.5f, 0, 0, 1));
  EXPECT_EQ(ColorUtils::GetLightColor(Color(0.5f, 0, 0, 0.3f), 0.5f), Color(1, 0.5f, 0.5f, 1));
}

class ColorUtilsRendererTest : public testing_support::EngineTest {};

TEST_F(ColorUtilsRendererTest, PropertyBlockColoursReachOnlyTheirRenderer) {
  auto* first = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
  auto* second = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
  auto shared = std::make_shared<engine::Material>();
  // With a shared material, a colour written to the material itself would also show on the second
  // renderer.
  first->SetSharedMaterial(shared);
  second->SetSharedMaterial(shared);

  // The three calls write different properties of one block, so a later call must keep what the
  // earlier ones set.
  ColorUtils::SetPropertyBlockColor(*first, Color::red);
  ColorUtils::SetURPPropertyBlockColor(*first, Color::blue);
  ColorUtils::SetPropertyBlockColor(*first, "_Tint", Color::green);

  EXPECT_EQ(first->ResolvedColor("_Color"), Color::red);
  EXPECT_EQ(first->ResolvedColor("_BaseColor"), Color::blue);
  EXPECT_EQ(first->ResolvedColor("_Tint"), Color::green);
  EXPECT_FALSE(second->HasPropertyBlock());

  ColorUtils::ClearPropertyBlock(*first);
  EXPECT_FALSE(first->HasPropertyBlock());
}

}  // namespace
