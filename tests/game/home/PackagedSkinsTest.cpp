// The packaged skins, player colours and achievements: every skin has its model, every colour
// stays apart from the others for colour-blind players too, and every achievement that rewards a
// skin can be reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/io/Assets.h"
#include "game/app/GameParameters.h"
#include "game/home/ColorManager2.h"
#include "game/home/SkinParameters.h"
#include "game/scenes/prefabs/GamePrefabs.h"
#include "tests/game/home/ColourVision.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::BallSkinParameters;
using brelmoss::ColorData;
using brelmoss::ColorManager2;
using brelmoss::GameParameters;
using colour_vision::Vision;

// Side by side on the board, CIEDE2000 differences of 10 and more read as different colours at a
// glance; the ball and cell colours keep a margin above that, the darker tower shades at least it.
constexpr double kMainColourDistance = 14.0;
constexpr double kShadowColourDistance = 10.0;
// Each palette check is repeated for these three, so a pair that is distinct in normal vision but
// merges in another still fails.
constexpr Vision kVisions[] = {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia};

// The name travels with the colour so that a failure can say which two skins are too close.
struct Swatch {
  std::string name;
  engine::Color color;
};

// The smallest difference between two swatches under that vision, with the pair that has it.
std::pair<double, std::string> Closest(const std::vector<Swatch>& swatches, Vision vision) {
  // The start value lies far above the limits used here, so a list with fewer than two swatches
  // yields 1e9 and an empty name.
  std::pair<double, std::string> closest{1e9, ""};
  for (std::size_t i = 0; i < swatches.size(); ++i) {
    // Starting at i + 1 compares each pair once and no swatch with itself: 9 swatches make 36
    // pairs, 8 make 28.
    for (std::size_t j = i + 1; j < swatches.size(); ++j) {
      // The vision is simulated on the colours first and the difference is measured on the
      // results, as the affected player would see them.
      const double distance =
          colour_vision::DeltaE2000(colour_vision::ToLab(colour_vision::Simulate(swatches[i].color, vision)),
                                    colour_vision::ToLab(colour_vision::Simulate(swatches[j].color, vision)));
      if (distance < closest.first) closest = {distance, swatches[i].name + " and " + swatches[j].name};
    }
  }
  return closest;
}

// Loads the packaged parameters anew for each test. The pointer may be null after a failed load,
// so the tests assert on it before calling DefaultBallSkins, which dereferences it.
class PackagedSkinsTest : public testing_support::EngineTest {
 protected:
  PackagedSkinsTest() : parameters(GameParameters::LoadPackaged()) {}

  std::vector<std::shared_ptr<BallSkinParameters>> DefaultBallSkins() const {
    std::vector<std::shared_ptr<BallSkinParameters>> skins;
    for (const auto& skin : parameters->BallSkinParameters) {
      // A ball skin without an achievement is one the player has from the start. These skins form
      // the palette, in the order of the packaged list, which the colour table test relies on.
      if (!skin->unlockAchievement) skins.push_back(skin.shared());
    }
    return skins;
  }

  std::shared_ptr<GameParameters> parameters;
};

// Checks the measuring tools themselves, since the palette tests below mean nothing if the
// difference formula or the simulation is off.
TEST(ColourVisionTest, DeltaE2000MatchesThePublishedTestPairs) {
  // From Sharma, Wu and Dalal's CIEDE2000 test data.
  struct Pair {
    colour_vision::Lab x, y;
    double expected;
  };
  // The pairs cover different paths of the formula: two saturated blues, a neutral grey whose hue
  // is undefined, a large difference, and two nearly black colours.
  const Pair pairs[] = {
      {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
      {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
      {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  // The expected values are rounded to four decimals, an error of at most 0.00005, which fits
  // inside the tolerance.
  for (const Pair& pair : pairs) EXPECT_NEAR(colour_vision::DeltaE2000(pair.x, pair.y), pair.expected, 1e-4);
  // A dichromat cannot tell pure red from a matching yellow-brown: the simulation must merge them.
  const double normal = colour_vision::DeltaE2000(colour_vision::ToLab({1.0f, 0.0f, 0.0f, 1.0f}),
                                                  colour_vision::ToLab({0.0f, 0.6f, 0.0f, 1.0f}));
  // The same two colours as above, now both passed through the simulation before they are
  // compared.
  const double deutan =
      colour_vision::DeltaE2000(colour_vision::ToLab(colour_vision::Simulate({1.0f, 0.0f, 0.0f, 1.0f}, Vision::Deuteranopia)),
                                colour_vision::ToLab(colour_vision::Simulate({0.0f, 0.6f, 0.0f, 1.0f}, Vision::Deuteranopia)));
  // Loose bounds are enough here: far apart in normal vision, and much closer once simulated.
  EXPECT_GT(normal, 50.0);
  EXPECT_LT(deutan, 20.0);
}

TEST_F(PackagedSkinsTest, EightPlayerColoursStayApartUnderNormalAndColourBlindVision) {
  ASSERT_NE(parameters, nullptr);
  const auto skins = DefaultBallSkins();
  // Stops the test on another count, as fewer colours would pass the distance checks more easily.
  ASSERT_EQ(skins.size(), 8u);
  // The neutral grey joins the main colours, because player colours must stand out from it too;
  // its shadow is not part of the second list.
  std::vector<Swatch> main{{"the neutral grey", parameters->NeutralBallSkinParameters->Color.mainColor}};
  std::vector<Swatch> shadows;
  for (const auto& skin : skins) {
    main.push_back({skin->Id, skin->Color.mainColor});
    shadows.push_back({skin->Id, skin->Color.shadowColor});
  }
  // Main colours and shadows are compared within their own lists, not with each other. The closest
  // pair decides, so one failure message names the worst case for that vision.
  for (Vision vision : kVisions) {
    const auto [mainDistance, mainPair] = Closest(main, vision);
    EXPECT_GE(mainDistance, kMainColourDistance) << mainPair << " under " << colour_vision::Name(vision);
    const auto [shadowDistance, shadowPair] = Closest(shadows, vision);
    EXPECT_GE(shadowDistance, kShadowColourDistance)
        << "shadows of " << shadowPair << " under " << colour_vision::Name(vision);
  }
}

// Unlockable skins and the towers of the new variant bring no colour of their own into a match.
TEST_F(PackagedSkinsTest, EverySkinAndTowerColourIsAPaletteColour) {
  ASSERT_NE(parameters, nullptr);
  const auto palette = DefaultBallSkins();
  // Main and shadow have to match the same palette skin; a main colour from one with the shadow of
  // another is refused.
  auto inPalette = [&palette](const ColorData& color) {
    return std::any_of(palette.begin(), palette.end(), [&color](const auto& skin) {
      return skin->Color.mainColor == color.mainColor && skin->Color.shadowColor == color.shadowColor;
    });
  };
  // The default skins match themselves, so what this really tests are the unlockable ones, and the
  // towers on the next line.
  for (const auto& skin : parameters->BallSkinParameters) EXPECT_TRUE(inPalette(skin->Color)) << skin->Id;
  for (const auto& tower : parameters->TowerParameters) EXPECT_TRUE(inPalette(tower->TowerColor)) << tower->Id;
}

TEST_F(PackagedSkinsTest, ColourTableHoldsEveryPlayerColourOnceAndTheDefaultFirst) {
  ASSERT_NE(parameters, nullptr);
  const auto table = engine::Assets::Load<ColorManager2::EditorReferences>(ColorManager2::AssetId);
  ASSERT_NE(table, nullptr);
  std::vector<std::string> tableIds;
  for (const auto& entry : table->Colors) {
    // An assertion rather than an expectation, since the lines below dereference the skin.
    ASSERT_TRUE(entry.SkinParameter);
    tableIds.push_back(entry.SkinParameter->Id);
    // The excluded tower is the one whose own colour this is.
    if (entry.ExcludedTowers) {
      EXPECT_EQ(entry.ExcludedTowers->TowerColor.mainColor, entry.SkinParameter->Color.mainColor) << tableIds.back();
    }
  }
  std::vector<std::string> paletteIds;
  for (const auto& skin : DefaultBallSkins()) paletteIds.push_back(skin->Id);
  // Comparing the lists as they stand catches a missing, doubled or foreign colour and also a
  // changed order.
  EXPECT_EQ(tableIds, paletteIds);
  ASSERT_FALSE(tableIds.empty());
  // The default colour is known to the manager by id alone, so it has to agree with the first
  // table entry and, below, with the default skin of the parameters.
  EXPECT_EQ(tableIds.front(), ColorManager2().DefaultColor);
  EXPECT_EQ(parameters->DefaultBallSkinParameters->Id, ColorManager2().DefaultColor);
}

TEST_F(PackagedSkinsTest, EverySkinHasItsTemplateAndEveryUnlockIsAReachableAchievement) {
  ASSERT_NE(parameters, nullptr);
  // The templates are registered before the loop asks each skin whether its Prefab is valid.
  brelmoss::RegisterPrefabs();
  // Pointers to the common base let ball and character skins share one loop. They are not owned
  // here; parameters keeps the skins alive for the whole test.
  std::vector<const brelmoss::SkinParameters*> skins;
  for (const auto& skin : parameters->BallSkinParameters) skins.push_back(skin.get());
  for (const auto& skin : parameters->CharacterSkinParameters) skins.push_back(skin.get());
  skins.push_back(parameters->NeutralBallSkinParameters.get());
  std::set<std::string> ids;
  for (const brelmoss::SkinParameters* skin : skins) {
    EXPECT_TRUE(skin->Prefab.valid()) << skin->Id << " names " << skin->Prefab.name();
    if (skin->unlockAchievement) {
      EXPECT_GT(skin->unlockAchievement->Objective, 0) << skin->Id;
      // An unlock needs a positive objective and a key that gets counted, otherwise the skin would
      // stay locked for good.
      EXPECT_NE(skin->unlockAchievement->Key, brelmoss::AchievementKeys::None) << skin->Id;
      EXPECT_NE(skin->unlockAchievement->Key, brelmoss::AchievementKeys::TowerConvert) << skin->Id << ": never counted";
    }
    // insert reports false for an id already present. Ball, character and neutral skins share one
    // set, so an id may not repeat across the kinds either.
    EXPECT_TRUE(ids.insert(skin->Id).second) << "two skins " << skin->Id;
  }
  // The default skins have to be usable by a new player, who has no achievement yet.
  EXPECT_FALSE(parameters->DefaultCharacterSkinParameters->unlockAchievement);
  EXPECT_FALSE(parameters->DefaultBallSkinParameters->unlockAchievement);
  for (const auto& tower : parameters->TowerParameters) {
    // Towers are checked through CharacterParams(), the parameters of their figure, while the
    // message gives the prefab name stored on the tower.
    EXPECT_TRUE(tower->CharacterParams()->Prefab.valid()) << tower->Id << " names " << tower->CharacterPrefab.name();
  }
}

// Only the skins register achievements, so an achievement that unlocks none would never count.
TEST_F(PackagedSkinsTest, EveryPackagedAchievementUnlocksASkin) {
  ASSERT_NE(parameters, nullptr);
  std::set<std::string> unlocking;
  for (const auto& skin : parameters->BallSkinParameters) {
    // A set, so an achievement shared by several skins counts once.
    if (skin->unlockAchievement) unlocking.insert(skin->unlockAchievement.id());
  }
  for (const auto& skin : parameters->CharacterSkinParameters) {
    if (skin->unlockAchievement) unlocking.insert(skin->unlockAchievement.id());
  }
  std::set<std::string> packaged;
  std::set<std::string> achievementIds;
  // The folder itself is listed, because an achievement that no skin refers to could not be found
  // through the parameters.
  const auto folder = std::filesystem::path(engine::Application::contentPath()) / "assets" / "achievements";
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    // The asset id is the folder and the file name without its extension, the same form the skins'
    // references use, so the two sets can be compared.
    const std::string id = "achievements/" + file.path().stem().string();
    packaged.insert(id);
    const auto achievement = engine::Assets::Load<brelmoss::Achievement>(id);
    ASSERT_NE(achievement, nullptr) << id;
    // The Id inside the file has to repeat the file name.
    EXPECT_EQ(achievement->Id, file.path().stem().string());
    EXPECT_TRUE(achievementIds.insert(achievement->Id).second) << achievement->Id;
    EXPECT_FALSE(achievement->Name.empty()) << id;
  }
  // Equality works both ways: an extra packaged id is an achievement that unlocks nothing, an
  // extra unlocking id is a skin whose achievement has no file.
  EXPECT_EQ(packaged, unlocking);
}

}  // namespace
