/*
 * A record with one field of each math type is written to JSON and read back from partial text.
 * Writing must list the components by name in a fixed order, and reading must change only the
 * components the text mentions.
 */
#include <gtest/gtest.h>

#include "engine/io/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

struct Placement {
  Vector2 Anchor;
  Vector3 Position;
  Vector4 Tint4;
  Quaternion Rotation;
  // White instead of the all-zero default, so components the JSON leaves out can be seen to
  // survive.
  Color Tint = Color::white;
  Rect Area;
  template <class V>
  void Visit(V& v) {
    v("Anchor", Anchor);
    v("Position", Position);
    v("Tint4", Tint4);
    v("Rotation", Rotation);
    v("Tint", Tint);
    v("Area", Area);
  }
};

TEST(MathJson, ValueTypesReadAndWriteByComponentNames) {
  Placement placement;
  placement.Anchor = {0.5f, 1};
  placement.Position = {1, 2, 3};
  placement.Tint4 = {1, 2, 3, 4};
  placement.Area = {1, 2, 3, 4};
  EXPECT_EQ(json::ToJson(placement),
            R"({"Anchor":{"x":0.5,"y":1.0},"Position":{"x":1.0,"y":2.0,"z":3.0},)"
            R"("Tint4":{"x":1.0,"y":2.0,"z":3.0,"w":4.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
            R"("Tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"Area":{"x":1.0,"y":2.0,"width":3.0,"height":4.0}})");

  Placement read;
  std::string error;
  ASSERT_TRUE(json::FromJson(R"({"Position":{"y":7},"Tint":{"r":0.25,"a":0.5},"Area":{"width":9}})", read, &error))
      << error;
  // Only y was given; x and z keep the zeros they had.
  EXPECT_EQ(read.Position, Vector3(0, 7, 0));
  // Green and blue stay at 1 from the white default, so reading merges into the existing value
  // instead of rebuilding it.
  EXPECT_EQ(read.Tint, Color(0.25f, 1, 1, 0.5f));
  EXPECT_EQ(read.Area, Rect(0, 0, 9, 0));
  EXPECT_EQ(read.Rotation, Quaternion::identity);
}

}  // namespace
}  // namespace engine
