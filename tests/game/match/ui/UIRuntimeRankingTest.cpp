/*
 * Checks the live ranking: how scores become ranks, and how each row's text, position and opacity
 * follow from them in the two variants. Scores are written straight to the players, and the steps
 * that follow let the ranking refresh and the rows move. Ranks count from 0 on the player and from
 * 1 in the text of a row. Each player is given a maximum of 120, against which the percentages are
 * worked out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/Player.h"
#include "tests/game/match/ui/HudFixture.h"

namespace hud_test {
namespace {

using brelmoss::Player;
using brelmoss::UIRuntimeRankingSlot;

// Four R cells in the second row and one in the fourth give the five participants their places.
const std::vector<std::string> kFiveSpawns{"############", "#R##R##R##R#", "############", "#####R######", "############"};
constexpr float kRowHeight = 64.0f;

// Five participants on a quiet board; each test sets the scores by hand.
class UIRuntimeRankingTest : public HudTest {
 protected:
  void Open(bool oldVersion) {
    OpenMatch(oldVersion, kFiveSpawns, 5);
    Quiet();
    for (const auto& player : game->AllPlayers()) {
      player->Nickname = player->PlayerId == 0 ? "Me" : "Bot " + std::to_string(player->PlayerId);
      player->MaxScore = 120;
    }
  }
  // Scores of participants 0 to 4, then two refreshes and time for the rows to glide in.
  void Scores(const std::vector<int>& scores) {
    for (std::size_t id = 0; id < scores.size(); ++id) Bot(static_cast<int>(id))->Score = scores[id];
    Step(80);
  }
  const UIRuntimeRankingSlot& Row(int playerId) const {
    // Rows are looked up by participant and not by position, so a check keeps following the same
    // player when ranks change. The result is a reference, so a missing row has to throw.
    for (const auto& slot : hud->references.ranking->Slots())
      if (slot->GetPlayer()->PlayerId == playerId) return *slot;
    throw std::runtime_error("no row");
  }
  // Rows run downwards with a gap of 2.5 between them: rank 0 lies at -10 and rank 2 at -128 - 10
  // - 5 = -143.
  static float RowY(int rank) { return -(kRowHeight * rank) - 10.0f - 2.5f * rank; }
  // The result is indexed by participant and holds ranks, not the other way round.
  std::vector<int> Ranks() const {
    std::vector<int> ranks;
    for (int id = 0; id < 5; ++id) ranks.push_back(Bot(id)->RuntimeRank);
    return ranks;
  }
};

TEST_F(UIRuntimeRankingTest, RowsFollowTheCellsAndTheFifthFadesOutInTheNewVariant) {
  Open(false);
  ASSERT_EQ(hud->references.ranking->Slots().size(), 5u);
  Scores({10, 40, 37, 20, 5});
  // Sorted by score the order is 1, 2, 3, 0, 4, so participant 0 with 10 gets rank 3.
  EXPECT_EQ(Ranks(), (std::vector<int>{3, 0, 1, 2, 4}));
  // 37 / 120 is 30.83 %, and the new variant drops the decimals rather than rounding up to 31.
  EXPECT_EQ(Drawn(*Row(2).references.nameText), "Bot 2 (30%)");
  EXPECT_EQ(Row(2).references.RankText->text(), "2");
  EXPECT_EQ(Drawn(*Row(0).references.nameText), "Me (8%)");
  EXPECT_TRUE(Row(0).references.Triangles->activeSelf()) << "the local row carries the marker";
  EXPECT_FALSE(Row(1).references.Triangles->activeSelf());
  // The leader reaches out furthest; a row's offset is its share of the leader's cells.
  EXPECT_NEAR(Row(1).rectTransform()->anchoredPosition().x, -130.0f, 0.1f);
  // Bot 3 has 20 against the leader's 40, a share of one half, and so stays 40 units short of the
  // leader's -130.
  EXPECT_NEAR(Row(3).rectTransform()->anchoredPosition().x, -90.0f, 0.1f);
  EXPECT_NEAR(Row(3).rectTransform()->anchoredPosition().y, RowY(2), 0.1f);
  EXPECT_EQ(Row(4).TargetAlpha(), 0.0f);
  EXPECT_EQ(Row(4).TargetPosition(), engine::Vector2(0.0f, RowY(4)));
  EXPECT_NEAR(Row(4).references.canvasGroup->alpha(), 0.0f, 1e-3f);

  // Cells change hands: the local player takes the lead, the fourth row goes.
  Scores({60, 40, 37, 20, 5});
  EXPECT_EQ(Ranks(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Drawn(*Row(0).references.nameText), "Me (50%)");
  EXPECT_NEAR(Row(0).rectTransform()->anchoredPosition().y, RowY(0), 0.1f);
  EXPECT_NEAR(Row(0).references.canvasGroup->alpha(), 1.0f, 1e-3f);
}

TEST_F(UIRuntimeRankingTest, TheOldVariantKeepsTheLocalRowParkedUnderTheShownOnes) {
  Open(true);
  Scores({5, 40, 37, 20, 10});
  // The local player is fifth with 5 / 120 = 4.17 %, yet the row stays opaque. This variant writes
  // the rank into the name and keeps two decimals.
  EXPECT_EQ(Drawn(*Row(0).references.nameText), "5. Me (4.17%)");
  EXPECT_EQ(Drawn(*Row(2).references.nameText), "2. Bot 2 (30.83%)");
  EXPECT_EQ(Row(0).TargetAlpha(), 1.0f);
  EXPECT_NEAR(Row(0).TargetPosition().y, -(kRowHeight * 4) - 4 - 17.5f, 1e-3f);
  EXPECT_EQ(Row(0).references.nameText->color(), engine::Color::white);
  EXPECT_EQ(Row(2).references.nameText->color(), Bot(2)->MainColor()) << "a bot is named in its colour";
  // A bot out of the shown four fades out.
  Scores({50, 40, 37, 20, 10});
  EXPECT_EQ(Row(4).TargetAlpha(), 0.0f);
  EXPECT_EQ(Drawn(*Row(0).references.nameText), "1. Me (41.67%)");
}

TEST_F(UIRuntimeRankingTest, EqualScoresRankByIdAndAnEmptyBoardLeavesTheRowsAlone) {
  Open(false);
  const std::string before = Drawn(*Row(1).references.nameText);
  Scores({0, 0, 0, 0, 0});
  EXPECT_EQ(Ranks(), (std::vector<int>{0, 1, 2, 3, 4})) << "ranks are written even before anyone owns a cell";
  EXPECT_EQ(Drawn(*Row(1).references.nameText), before) << "rows wait for a leader with cells";
  Scores({7, 9, 9, 7, 9});
  // The three nines take ranks 0 to 2 in order of id (1, 2, 4), and the two sevens follow as 0 and
  // 3.
  EXPECT_EQ(Ranks(), (std::vector<int>{3, 0, 1, 4, 2}));
  for (int refresh = 0; refresh < 5; ++refresh) {
    Step(2);
    EXPECT_EQ(Ranks(), (std::vector<int>{3, 0, 1, 4, 2})) << "ties keep their order from one refresh to the next";
  }
  // A board without cells shows 0 %.
  for (int id = 0; id < 5; ++id) Bot(id)->MaxScore = 0;
  // The scores stay above zero, so there is still a leader and the rows do refresh. Only the
  // divisor is 0, which must not reach the text.
  Step(2);
  EXPECT_EQ(Drawn(*Row(1).references.nameText), "Bot 1 (0%)");
}

}  // namespace
}  // namespace hud_test
