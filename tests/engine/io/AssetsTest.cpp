/*
 * Checks how Assets turns JSON documents into shared objects. The small Effect and Item families
 * stand for an abstract and a concrete base, and their Visit methods tell the loader which fields
 * to read. The fixture registers the derived types by name, and a document's "type" field then
 * picks the one to build. The tests go on to cover sharing by id, the errors logged for bad
 * documents and the silence kept for missing ones.
 */
#include "engine/io/Assets.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempContent.h"

namespace {

using engine::Assets;
using engine::Files;

struct Effect {
  std::string Id;
  virtual ~Effect() = default;
  // Being pure, this makes Effect impossible to build by itself, so an effect document without
  // "type" is an error where an item document is not.
  virtual std::string Describe() const = 0;
  template <class V>
  void Visit(V& v) {
    v("Id", Id);
  }
};

struct Burn : Effect {
  int Damage = 1;
  std::string Describe() const override { return Id + " burns " + std::to_string(Damage); }
  template <class V>
  void Visit(V& v) {
    // A member template cannot be virtual, so the base's fields are read only because of this
    // call; without it Id would stay empty.
    Effect::Visit(v);
    v("Damage", Damage);
  }
};

struct Freeze : Effect {
  float Seconds = 0.5f;
  std::string Describe() const override { return Id + " freezes"; }
  template <class V>
  void Visit(V& v) {
    Effect::Visit(v);
    v("Seconds", Seconds);
  }
};

// A concrete base: documents without "type" are read as the base itself.
struct Item {
  std::string Id;
  // Gives Item a virtual function, which the dynamic casts to Chest need, and lets a Chest be
  // destroyed through an Item pointer.
  virtual ~Item() = default;
  template <class V>
  void Visit(V& v) {
    v("Id", Id);
  }
};

struct Chest : Item {
  int Slots = 3;
  template <class V>
  void Visit(V& v) {
    Item::Visit(v);
    v("Slots", Slots);
  }
};

class AssetsTest : public ::testing::Test {
 protected:
  // The constructor runs for each test, so within one process the same names are registered
  // repeatedly and that has to be harmless.
  AssetsTest() {
    Assets::RegisterType<Effect, Burn>("Burn");
    Assets::RegisterType<Effect, Freeze>("Freeze");
    Assets::RegisterType<Item, Chest>("Chest");
  }

  void Put(const std::string& id, const std::string& text) { _content.PutAsset(id, text); }

 private:
  testing_support::TempContent _content;
};

TEST_F(AssetsTest, BuildsTheTypeNamedInTheDocument) {
  Put("effects/E_FIRE", R"({"type":"Burn","Id":"E_FIRE","Damage":4})");
  Put("effects/E_ICE", R"({"type":"Freeze","Id":"E_ICE"})");
  Put("items/I_PLAIN", R"({"Id":"I_PLAIN"})");
  Put("items/I_CHEST", R"({"type":"Chest","Id":"I_CHEST","Slots":5})");

  EXPECT_EQ(Assets::Load<Effect>("effects/E_FIRE")->Describe(), "E_FIRE burns 4");
  auto ice = std::dynamic_pointer_cast<Freeze>(Assets::Load<Effect>("effects/E_ICE"));
  ASSERT_TRUE(ice);
  EXPECT_EQ(ice->Describe(), "E_ICE freezes");
  // The document has no Seconds, so the member's initial value remains.
  EXPECT_FLOAT_EQ(ice->Seconds, 0.5f);

  std::shared_ptr<Item> plain = Assets::Load<Item>("items/I_PLAIN");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Id, "I_PLAIN");
  // A plain Item is expected here, not a Chest with default slots.
  EXPECT_EQ(dynamic_cast<Chest*>(plain.get()), nullptr);
  auto chest = std::dynamic_pointer_cast<Chest>(Assets::Load<Item>("items/I_CHEST"));
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->Slots, 5);
}

TEST_F(AssetsTest, EachIdLoadsOnceAndIsShared) {
  Put("items/I_CHEST", R"({"type":"Chest","Id":"I_CHEST"})");
  std::shared_ptr<Item> first = Assets::Load<Item>("items/I_CHEST");
  // The new text must stay unseen while the first object is cached: the next load returns the same
  // pointer with the old Id.
  Put("items/I_CHEST", R"({"type":"Chest","Id":"changed on disk"})");

  EXPECT_EQ(Assets::Load<Item>("items/I_CHEST"), first);
  EXPECT_EQ(first->Id, "I_CHEST");

  // Clearing the cache does not touch objects still held, so first stays alive and its address can
  // be compared with the reloaded one.
  Assets::ClearCache();
  std::shared_ptr<Item> reloaded = Assets::Load<Item>("items/I_CHEST");
  EXPECT_NE(reloaded, first);
  EXPECT_EQ(reloaded->Id, "changed on disk");
}

TEST_F(AssetsTest, BrokenAssetsGiveNothingAndSayWhy) {
  Put("effects/syntax", R"({"type":"Burn",)");
  Put("effects/unknown", R"({"type":"Poison"})");
  Put("effects/untyped", R"({"Id":"x"})");
  Put("effects/badtype", R"({"type":7})");
  Put("effects/mistyped", R"({"type":"Burn","Damage":"lots"})");
  struct Case {
    const char* id;
    const char* error;
  };
  const Case cases[] = {
      {"effects/syntax", "Could not read asset \"effects/syntax\": invalid JSON"},
      {"effects/unknown", "Could not read asset \"effects/unknown\": unknown type \"Poison\""},
      {"effects/untyped", "Could not read asset \"effects/untyped\": no \"type\" field"},
      {"effects/badtype", "Could not read asset \"effects/badtype\": type: expected a string"},
      {"effects/mistyped", "Could not read asset \"effects/mistyped\": Damage: expected an integer"},
      {"../effects/E_FIRE", "Refused the path \"../effects/E_FIRE.json\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    testing_support::CapturedLogs logs;
    // The last id never reaches a document: ".json" is added to it and the resulting path is
    // refused because it climbs out of the content folder.
    EXPECT_EQ(Assets::Load<Effect>(c.id), nullptr);
    EXPECT_TRUE(logs.ContainsError(c.error));
  }
}

TEST_F(AssetsTest, MissingAssetIsQuietAndNotRemembered) {
  testing_support::CapturedLogs logs;
  EXPECT_EQ(Assets::Load<Effect>("effects/E_LATE"), nullptr);
  EXPECT_TRUE(logs.Lines().empty());

  // The failed lookup above must not be cached, or this document would stay invisible until the
  // cache was cleared.
  Put("effects/E_LATE", R"({"type":"Burn","Id":"E_LATE"})");
  ASSERT_NE(Assets::Load<Effect>("effects/E_LATE"), nullptr);
}

}  // namespace
