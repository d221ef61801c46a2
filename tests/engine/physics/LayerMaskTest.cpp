/*
 * Checks the table that maps layer numbers to names, and the masks built from those names. The
 * tests share that one table, so the fixture clears the two slots they fill, while captured logs
 * show which calls complain.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/LayerMask.h"
#include "tests/support/CapturedLogs.h"

namespace {

using engine::LayerMask;

// Names given here are taken away again: the table outlives every test.
class LayerMaskTest : public testing::Test {
 protected:
  ~LayerMaskTest() override {
    LayerMask::SetLayerName(8, "");
    LayerMask::SetLayerName(9, "");
  }

  // Members are destroyed after the destructor's body, so the capture is still in place while the
  // names are cleared.
  testing_support::CapturedLogs logs;
};

TEST_F(LayerMaskTest, BuiltInLayersAreNamed) {
  struct Case {
    int layer;
    const char* name;
  };
  for (Case c :
       {Case{0, "Default"}, Case{1, "TransparentFX"}, Case{2, "Ignore Raycast"}, Case{4, "Water"}, Case{5, "UI"}}) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
  }
  // Slot 3 is in range but has no built-in name, and it reads the same as -1 and 32, which lie
  // just outside 0 to 31.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  // Each name sets the bit of its layer number: bits 0 and 5 give 1 + 32 = 33.
  EXPECT_EQ(LayerMask::GetMask("Default", "UI"), 1 | 1 << 5);
}

TEST_F(LayerMaskTest, TheGameNamesItsOwnLayers) {
  LayerMask::SetLayerName(8, "Ground");
  LayerMask::SetLayerName(9, "Building");
  EXPECT_EQ(LayerMask::NameToLayer("Building"), 9);
  EXPECT_EQ(LayerMask::LayerToName(8), "Ground");
  EXPECT_EQ(LayerMask::GetMask("Building"), 1 << 9);
  EXPECT_EQ(LayerMask::GetMask("Ground", "Building"), 1 << 8 | 1 << 9);
  LayerMask::SetLayerName(9, "");
  EXPECT_EQ(LayerMask::NameToLayer("Building"), -1);
  // Naming, clearing and even the failed NameToLayer lookup above log nothing; that lookup reports
  // only through its -1.
  EXPECT_EQ(logs.Lines().size(), 0u);
}

TEST_F(LayerMaskTest, UnknownNamesAndRefusedRenamesAreReported) {
  LayerMask::SetLayerName(8, "Ground");
  // An unknown name adds no bit and does not spoil the rest: the mask is still 256, from layer 8
  // alone.
  EXPECT_EQ(LayerMask::GetMask("Ground", "Buildng"), 1 << 8);
  EXPECT_TRUE(logs.ContainsWarning("LayerMask.GetMask: no layer is named 'Buildng'"));

  LayerMask::SetLayerName(2, "Building");
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_TRUE(logs.ContainsError("layer 2 is built in"));
  LayerMask::SetLayerName(32, "Building");
  EXPECT_TRUE(logs.ContainsError("there is no layer 32"));
  // Neither refused call may leave the name behind in any slot.
  EXPECT_EQ(LayerMask::NameToLayer("Building"), -1);
}

}  // namespace
