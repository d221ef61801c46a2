/*
 * Checks the registry that maps names to prefab builders. A name is registered with a builder,
 * Find returns a pointer to the stored prefab, and Instantiate runs it. The log is part of the
 * contract, so the tests also check which calls complain and which stay silent.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefabs.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Prefabs;

class PrefabsTest : public testing_support::EngineTest {};

TEST_F(PrefabsTest, AFoundBuilderMakesItsObject) {
  Prefabs::Register("Crate", [] { return GameObject::Create("Crate"); });
  // Find returns a pointer, null for an unknown name, so it has to be checked before it is
  // dereferenced.
  const engine::Prefab* crate = Prefabs::Find("Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(engine::Object::Instantiate(*crate)->name(), "Crate");
  EXPECT_TRUE(Prefabs::Contains("Crate"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(PrefabsTest, AnUnknownNameIsNothingAndSaysSo) {
  // Find logs an error for a missing name, while Contains below only answers.
  EXPECT_EQ(Prefabs::Find("Crate"), nullptr);
  EXPECT_TRUE(logs.ContainsError("No template is named \"Crate\""));
  // Asking whether it is there is quiet.
  logs.Clear();
  EXPECT_FALSE(Prefabs::Contains("crate"));
  EXPECT_EQ(logs.Lines().size(), 0u);
}

// Names are exact: a template registered as "Crate" is not found as "crate".
TEST_F(PrefabsTest, NamesAreCaseSensitive) {
  Prefabs::Register("Crate", [] { return GameObject::Create("Crate"); });
  EXPECT_EQ(Prefabs::Find("crate"), nullptr);
}

// The later registration wins, also for a pointer taken before it.
TEST_F(PrefabsTest, RegisteringANameTwiceKeepsTheLaterBuilderWithAWarning) {
  Prefabs::Register("Crate", [] { return GameObject::Create("Old"); });
  const engine::Prefab* found = Prefabs::Find("Crate");
  Prefabs::Register("Crate", [] { return GameObject::Create("New"); });
  EXPECT_TRUE(logs.ContainsWarning("\"Crate\" was registered twice"));
  EXPECT_EQ(engine::Object::Instantiate(*Prefabs::Find("Crate"))->name(), "New");
  // The second registration replaces the builder in place, so the earlier pointer stays valid and
  // now builds "New".
  EXPECT_EQ(found, Prefabs::Find("Crate"));
}

TEST_F(PrefabsTest, AnEmptyNameOrBuilderIsRefused) {
  Prefabs::Register("", [] { return GameObject::Create("Crate"); });
  Prefabs::Register("Crate", nullptr);
  // One error for each refused call, and neither leaves an entry behind.
  EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
  EXPECT_FALSE(Prefabs::Contains(""));
  EXPECT_FALSE(Prefabs::Contains("Crate"));
}

TEST_F(PrefabsTest, AResetEngineKnowsNoTemplates) {
  Prefabs::Register("Crate", [] { return GameObject::Create("Crate"); });
  engine::Engine::Reset();
  EXPECT_FALSE(Prefabs::Contains("Crate"));
}

}  // namespace
