/*
 * These tests hold template references to their contract: they travel through JSON as plain names
 * and are resolved against the registered templates only when used. The fixture registers two
 * templates before each test, and every test leans on which names are registered at that moment.
 * Captured log lines then show which failures are reported and which stay quiet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PrefabRef.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::PrefabRef;
using engine::Prefabs;

struct Kit {
  PrefabRef Ball;
  std::vector<PrefabRef> Effects;
  PrefabRef Spare;
  // The visitor sees the fields in this order, which is also the key order of the text expected
  // back from ToJson.
  template <class V>
  void Visit(V& v) {
    v("Ball", Ball);
    v("Effects", Effects);
    v("Spare", Spare);
  }
};

class PrefabRefTest : public testing_support::EngineTest {
 protected:
  // "Smoke" is deliberately left out here: the tests below use it as the unknown name, so
  // registering it in the fixture would break them.
  PrefabRefTest() {
    Prefabs::Register("Ball", [] { return GameObject::Create("Ball"); });
    Prefabs::Register("Spark", [] { return GameObject::Create("Spark"); });
  }
};

TEST_F(PrefabRefTest, ReadsNamesAndWritesThemBack) {
  Kit kit;
  std::string error;
  ASSERT_TRUE(engine::json::FromJson(R"({"Ball":"Ball","Effects":["Spark","Smoke"],"Spare":null})", kit, &error))
      << error;
  EXPECT_EQ(kit.Ball.name(), "Ball");
  EXPECT_TRUE(kit.Ball.valid());
  ASSERT_EQ(kit.Effects.size(), 2u);
  // An unknown name is kept as written and only fails where it is used.
  EXPECT_EQ(kit.Effects[1].name(), "Smoke");
  EXPECT_FALSE(kit.Effects[1].valid());
  // A JSON null reads as the empty reference and is written back as null, not as an empty string.
  EXPECT_TRUE(kit.Spare.empty());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  EXPECT_EQ(engine::json::ToJson(kit), R"({"Ball":"Ball","Effects":["Spark","Smoke"],"Spare":null})");
}

TEST_F(PrefabRefTest, ANameThatIsNotTextIsAReadError) {
  Kit kit;
  std::string error;
  // The message begins with the key of the field that failed, so the error points at its place in
  // the record.
  EXPECT_FALSE(engine::json::FromJson(R"({"Ball":3})", kit, &error));
  EXPECT_EQ(error, "Ball: expected a template name");
}

TEST_F(PrefabRefTest, InstantiatesUnderAParentOrAtAPose) {
  GameObject* parent = GameObject::Create("Board");
  GameObject* child = PrefabRef("Ball").Instantiate(parent->transform());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->transform()->parent(), parent->transform());

  // The other overload takes a position and a rotation instead of a parent.
  GameObject* placed = PrefabRef("Spark").Instantiate({1.0f, 2.0f, 3.0f}, engine::Quaternion::identity);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

// Callers cope with nothing: an unknown name or an empty reference makes no object.
TEST_F(PrefabRefTest, AnUnknownOrEmptyReferenceMakesNothing) {
  EXPECT_EQ(PrefabRef("Smoke").Instantiate(), nullptr);
  EXPECT_TRUE(logs.ContainsError("No template is named \"Smoke\""));
  // Without this the error from "Smoke" would still be counted in the zero-lines check below.
  logs.Clear();
  // Asking an empty reference for its prefab gives null without logging; only the attempt to
  // instantiate it is reported.
  EXPECT_EQ(PrefabRef().prefab(), nullptr);
  EXPECT_EQ(logs.Lines().size(), 0u);
  EXPECT_EQ(PrefabRef().Instantiate(), nullptr);
  EXPECT_TRUE(logs.ContainsError("names no template"));
}

// The name is looked up when used, so a reference read early follows a later registration.
TEST_F(PrefabRefTest, AReferenceReadBeforeItsTemplateFindsItLater) {
  PrefabRef smoke("Smoke");
  Prefabs::Register("Smoke", [] { return GameObject::Create("Smoke"); });
  ASSERT_NE(smoke.Instantiate(), nullptr);
  EXPECT_EQ(smoke.Instantiate()->name(), "Smoke");
}

}  // namespace
