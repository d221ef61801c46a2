/*
 * Sets up a match with its HUD for the screen tests and gives them the means to tap it and read
 * it. The constructor prepares what the match draws with, UseLoadout optionally fills in the
 * powers, and OpenMatch builds the screens and the game and waits for the start. Until OpenMatch
 * has run, ui and hud are null. The enemy ball skins and the mouse state are static, so the
 * destructor puts them back for the next test.
 */
#include "tests/game/match/ui/HudFixture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/routines/Timing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipping.h"
#include "game/app/GameReferences.h"
#include "game/app/GameParameters.h"
#include "game/config/ABTestManager.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/TowerParameters.h"
#include "game/scenes/prefabs/AbilityPrefabs.h"
#include "game/match/PlayerBot.h"
#include "game/scenes/match/MatchScreens.h"
#include "game/scenes/prefabs/EffectPrefabs.h"

namespace hud_test {

// R marks a spawn. Every row has the same ten characters.
const std::vector<std::string> HudTest::kTwoSpawns{"##########", "#R######R#", "##########", "##########"};

HudTest::HudTest() {
  brelmoss::EffectPrefabs::Register();
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  // The tag is what marks this camera as the main one. It stands 20 units up and is pitched 57
  // degrees down towards the board.
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition({16.0f, 20.0f, 0.0f});
  eye->transform()->SetEulerAngles({57.0f, 0.0f, 0.0f});
  eye->AddComponent<engine::Camera>();
  brelmoss::GameReferences::enemyBalls = {Skin("B_RED", {0.9f, 0.2f, 0.2f, 1.0f}), Skin("B_BLUE", {0.2f, 0.4f, 0.9f, 1.0f}),
                                          Skin("B_GREEN", {0.2f, 0.7f, 0.3f, 1.0f}), Skin("B_PINK", {0.9f, 0.4f, 0.8f, 1.0f}),
                                          Skin("B_ORANGE", {1.0f, 0.6f, 0.1f, 1.0f})};
  parameters->DefaultBallSkinParameters->Color.mainColor = {0.96f, 0.86f, 0.16f, 1.0f};
  parameters->DefaultBallSkinParameters->Color.shadowColor = {0.67f, 0.6f, 0.11f, 1.0f};
}

HudTest::~HudTest() {
  // A test that ends between a press and its release would otherwise leave the button held for the
  // next one.
  engine::InputFeed::ReleaseMouseButton(0);
  brelmoss::GameReferences::enemyBalls.clear();
}

void HudTest::UseLoadout() {
  brelmoss::AbilityPrefabs::Register();
  // All ball powers share the main ball's template, so each of them can be launched.
  for (const auto& power : parameters->BallParameters) power->Prefab = mainBall->Prefab;
  mainBall->Name = "Classic Ball";
  // Entries 1 and 2 are taken to be P_CONVERT and P_BIG, which the loadout below names by id. If
  // the order of BallParameters changes, the prices and names land on other powers.
  parameters->BallParameters[1]->Price = 30;
  parameters->BallParameters[1]->Name = "CONVERT BALL";
  parameters->BallParameters[2]->Price = 20;
  parameters->BallParameters[2]->Name = "Big Ball";
  const std::shared_ptr<brelmoss::TowerParameters> classic = parameters->GetTowerParameters("T_CLASSIC");
  classic->Price = 40;
  classic->Cooldown = 15.0f;
  classic->Name = "Classic Tower";
  classic->AbilityPrefab = engine::PrefabRef(brelmoss::AbilityPrefabs::MultiBall);
  brelmoss::AbilitySaveData& loadout = hub->AbilitySaveState.State;
  loadout.TowerAbility = "T_CLASSIC";
  loadout.FirstAbility = "P_CONVERT";
  loadout.SecondAbility = "P_BIG";
}

void HudTest::OpenMatch(bool oldVersion, const std::vector<std::string>& rows, int players) {
  // The variant is chosen before the screens and the game are built, so both come up in the same
  // one.
  brelmoss::ABTestManager::Instance()->SetOldVersion(oldVersion);
  UseMap(rows, players);
  ui = brelmoss::MatchScreens::Build(oldVersion);
  hud = ui->GameComponent.get();
  CreateGame();
  // The transitions belong to the screens and the references to the game, so both must exist
  // before they are joined.
  game->references.transitionIn = ui->TransitionIn;
  game->references.transitionOut = ui->TransitionOut;
  StepUntil([this] { return game->HasGameStarted; }, 50);
}

void HudTest::Tap(const engine::RectTransform* rect) {
  // The rect's centre is in local space and differs from its origin when the pivot isn't in the
  // middle. The result is used as the mouse position, so world units must equal screen pixels.
  const engine::Vector3 middle = rect->localToWorldMatrix().MultiplyPoint3x4(engine::Vector3(rect->rect().center().x, rect->rect().center().y, 0.0f));
  engine::InputFeed::MoveMouse({middle.x, middle.y});
  engine::InputFeed::PressMouseButton(0);
  // Without a step here, press and release would fall into the same frame.
  Step();
  engine::InputFeed::ReleaseMouseButton(0);
  Step();
}

void HudTest::Quiet() {
  balls->SetEnabled(false);
  for (const auto& player : game->AllPlayers()) {
    if (auto* bot = player->GetComponent<brelmoss::PlayerBot>()) {
      // Stopping the coroutines ends purchases already under way; disabling the component keeps
      // new updates from starting more.
      bot->StopAllCoroutines();
      bot->SetEnabled(false);
    }
    for (const auto& tower : player->CurrentTowers()) engine::Timing::KillCoroutines(tower->gameObject());
  }
}

brelmoss::Player* HudTest::Local() const { return brelmoss::GameReferences::LocalPlayer.get(); }

brelmoss::Player* HudTest::Bot(int id) const { return brelmoss::GameReferences::FindPlayer(id); }

std::vector<std::string> HudTest::ShownStrings() {
  std::vector<std::string> shown;
  for (const engine::Canvas* canvas : engine::Canvas::allCanvases()) {
    if (!canvas->sortsOnItsOwn()) continue;
    for (const engine::Graphic* graphic : canvas->CollectGraphics()) {
      const auto* text = dynamic_cast<const engine::Text*>(graphic);
      // Empty, clipped and fully transparent texts are left out, so a text counts only if the
      // player could see it.
      if (text && !text->text().empty() && engine::Clipping::IsDrawn(*text) && text->colorForDrawing().a > 0.0f)
        shown.push_back(text->text());
    }
  }
  return shown;
}

std::string HudTest::Drawn(const engine::Text& text) {
  std::string drawn;
  for (const engine::TextRun& run : text.GetRuns()) drawn += run.text;
  return drawn;
}

bool HudTest::Shows(const std::string& text) {
  const std::vector<std::string> shown = ShownStrings();
  // The whole text must be equal: "3" isn't found in "30".
  return std::find(shown.begin(), shown.end(), text) != shown.end();
}

}  // namespace hud_test
