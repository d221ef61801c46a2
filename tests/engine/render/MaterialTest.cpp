/*
 * Checks a material's defaults, and that a copy takes over name and values but shares no later
 * changes with its source.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"

namespace engine {

TEST(Material, StartsWhiteAndCopiesAreIndependent) {
  Material base("Ball");
  EXPECT_EQ(base.color(), Color::white);
  EXPECT_FALSE(base.HasProperty("_Arc2"));
  // Reading an absent property gives zero or clear, so HasProperty is needed to tell it from a
  // stored zero.
  EXPECT_EQ(base.GetFloat("_Arc2"), 0.0f);
  EXPECT_EQ(base.GetColor("_BaseColor"), Color::clear);
  base.SetFloat("_Arc2", 360);

  Material copy(base);
  copy.SetColor(Color::red);
  copy.SetFloat("_Arc2", 90);
  copy.SetColor("_BaseColor", Color::blue);

  EXPECT_EQ(base.color(), Color::white);
  EXPECT_EQ(base.GetFloat("_Arc2"), 360.0f);
  EXPECT_FALSE(base.HasProperty("_BaseColor"));
  EXPECT_EQ(copy.name, "Ball");
  EXPECT_EQ(copy.color(), Color::red);
  EXPECT_EQ(copy.GetFloat("_Arc2"), 90.0f);
  EXPECT_TRUE(copy.HasProperty("_BaseColor"));
}

}  // namespace engine
