/*
 * Runs the wait between the home screen and a match. ShowWaitingRoom hides the menus, moves the
 * camera and starts two routines: SpawnBots brings in the opponents one at a time, and DotsAnim
 * animates the loading text. SpawnBots ends by calling StartGame, which stops all the routines and
 * hands over to HomeManager. An opponent that cannot be built is logged and left out, so it does
 * not hold up the match.
 */
#include "game/home/LoadingManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/routines/Waits.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/App.h"
#include "game/app/GameReferences.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/CharacterSkin.h"
#include "game/home/HomeLoadingNickname.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUILootbox.h"
#include "game/home/HomeUILootboxOLD.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIStart.h"
#include "game/home/HomeUIWorldProgression.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/WorldLookups.h"

namespace brelmoss {
namespace {

// Seconds; the three camera tweens share it so that they finish together.
constexpr float CameraMove = 1.0f;
// The text goes through four steps, from empty to three dots, so a full cycle takes 2 seconds.
constexpr float DotsPeriod = 0.5f;

// Looked up afresh on each call; null without player data, without a home map, or when the current
// level has no tile laid out.
const HomeMap* CurrentTile() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const HomeWorldMap* map = HomeWorldMap::Instance();
  return hub && map ? map->GetHomeMap(hub->ProgressionSaveState.State.CurrentLevel) : nullptr;
}

void Deactivate(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* target = object.get()) target->SetActive(false);
}

}  // namespace

void LoadingManager::ShowWaitingRoom() {
  HomeManager* home = HomeManager::Instance();
  if (home) {
    home->UpdateCameraPosition(0.5f);
    if (HomeUIMain* menu = home->references.mainUi.get()) menu->Hide();
    if (HomeUIStart* panel = home->references.start.get()) panel->Hide();
    if (HomeUIWorldProgression* bar = home->references.worldProgression.get()) bar->gameObject()->SetActive(false);
    Deactivate(home->references.CurrenciesSetting);
    if (HomeUILootboxOLD* lootboxes = home->references.lootboxOld.get()) lootboxes->Hide();
    if (HomeUILootbox* lootboxes = home->references.lootbox.get()) lootboxes->Hide();
  }
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  // Set before SpawnBots starts, because GetRandomPositionOnMesh falls back on it when the level
  // has no tile.
  _currentMap = hub ? WorldLookups::FindMapData(App::Parameters().Worlds, hub->ProgressionSaveState.State.CurrentLevel)
                    : nullptr;
  StartCoroutine(SpawnBots());

  if (engine::Camera* camera = engine::Camera::main()) {
    // Dragging is switched off before the tweens start, so touches do not pull the camera away
    // from where they take it.
    if (auto* drag = camera->gameObject()->GetComponent<engine::TouchCamera>()) drag->SetEnabled(false);
    engine::DOFieldOfView(camera, 65.0f, CameraMove);
    engine::DOLocalRotate(camera->transform(), {45.0f, 0.0f, 0.0f}, CameraMove);
    engine::DOLocalMoveY(camera->transform(), 0.0f, CameraMove);
  }
  if (engine::GameObject* loading = references.LoadingContainer.get()) loading->SetActive(true);
  // DotsAnim appends to whatever text is there and starts over only at exactly four dots, so it
  // has to begin from an empty string.
  if (engine::Text* dots = references.Dots.get()) dots->SetText("");
  StartCoroutine(DotsAnim());
}

// Each arrival has its own wait: three opponents take 3 × 0.5 to 3 × 2 seconds, and with LastWait
// the match starts after 2.5 to 7. With an empty list only LastWait passes.
engine::Routine LoadingManager::SpawnBots() {
  const HomeManager* home = HomeManager::Instance();
  const CharacterSkin* local = home ? home->LocalCharacterSkin() : nullptr;
  engine::Debug::Log("Local skin: " + (local ? local->gameObject()->name() : std::string()));
  for (std::size_t i = 0; i < GameReferences::BotListDatas.size(); ++i) {
    co_await engine::WaitForSeconds(engine::Random::Range(MinArrivalWait, MaxArrivalWait));
    SpawnBot(i);
  }
  co_await engine::WaitForSeconds(LastWait);
  StartGame();
}

void LoadingManager::SpawnBot(std::size_t index) {
  // The list is shared static data and waits lie between the calls, so the index is checked again
  // here.
  if (index >= GameReferences::BotListDatas.size()) return;
  const GameReferences::BotDatas& bot = GameReferences::BotListDatas[index];
  const ABTestManager* ab = ABTestManager::Instance();
  std::shared_ptr<CharacterSkinParameters> skin;
  // The old version draws any enemy character at random; otherwise the figure comes from the
  // opponent's own tower. If neither gives a skin, the error branch below handles it.
  if (ab && ab->OldVersion()) {
    const auto& characters = GameReferences::enemyCharacters;
    if (!characters.empty())
      skin = characters[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(characters.size())))];
  } else if (bot.Tower) {
    skin = bot.Tower->CharacterParams();
  }
  engine::GameObject* figure = skin && !skin->Prefab.empty() ? skin->Prefab.Instantiate() : nullptr;
  CharacterSkin* character = figure ? figure->GetComponent<CharacterSkin>() : nullptr;
  if (!character) {
    engine::Debug::LogError("LoadingManager: opponent " + bot.Nickname + " has no figure to arrive with");
    // A figure without a CharacterSkin has already been instantiated and would otherwise be left
    // standing in the scene.
    if (figure) Destroy(figure);
    return;
  }
  const HomeManager* home = HomeManager::Instance();
  const CharacterSkin* local = home ? home->LocalCharacterSkin() : nullptr;
  // Opponents take the local player's scale so that they stand at the same size.
  if (local) figure->transform()->SetLocalScale(local->transform()->localScale());
  character->SetPosition(GetRandomPositionOnMesh());
  if (bot.Ball) character->SetColor(bot.Ball->Color.shadowColor);

  engine::Transform* container = character->references.container.get();
  engine::GameObject* label = references.HomeLoadingNicknamePrefab.Instantiate(container ? container : figure->transform());
  if (HomeLoadingNickname* nickname = label ? label->GetComponent<HomeLoadingNickname>() : nullptr) {
    label->transform()->SetLocalPosition(engine::Vector3::zero);
    // Sets the rotation itself rather than a local one, so the label does not turn with the figure
    // it hangs from.
    label->transform()->SetRotation(engine::Quaternion::identity);
    nickname->Populate(bot.Ball ? bot.Ball->Color.mainColor : engine::Color::white, bot.Nickname);
  }
}

// Picks two vertices and a random point on the line between them, which spreads arrivals beyond
// the vertices themselves. If both draws hit the same vertex, the point is that vertex.
engine::Vector3 LoadingManager::GetRandomPositionOnMesh() const {
  const HomeMap* tile = CurrentTile();
  const engine::MeshFilter* ground = tile ? tile->references.centerCellContainer.get() : nullptr;
  const engine::Mesh* mesh = ground ? ground->sharedMesh().get() : nullptr;
  if (!mesh || mesh->vertices().empty()) {
    if (tile) {
      const engine::Vector2 center = tile->GetCenter();
      // The map plane is two-dimensional: its y becomes the world's z.
      return {center.x, 0.0f, center.y};
    }
    return _currentMap ? engine::Vector3(_currentMap->offset.x, 0.0f, _currentMap->offset.y) : engine::Vector3::zero;
  }
  const auto& vertices = mesh->vertices();
  const int count = static_cast<int>(vertices.size());
  const engine::Transform* space = ground->transform();
  // Vertices are in the mesh's own space and must go through the ground's transform before they
  // can serve as positions.
  const engine::Vector3 a = space->TransformPoint(vertices[static_cast<std::size_t>(engine::Random::Range(0, count))]);
  const engine::Vector3 b = space->TransformPoint(vertices[static_cast<std::size_t>(engine::Random::Range(0, count))]);
  engine::Vector3 point = engine::Vector3::Lerp(a, b, engine::Random::Range(0.0f, 1.0f));
  // Drops the point from the tile's top to height 0: a (0, 2, 0) and b (4, 2, 8) at 0.25 give (1,
  // 2, 2), then (1, 0, 2).
  point.y = 0.0f;
  return point;
}

// Has no end of its own; it runs until StartGame stops the coroutines.
engine::Routine LoadingManager::DotsAnim() {
  for (;;) {
    if (engine::Text* dots = references.Dots.get()) {
      std::string text = dots->text() + ".";
      if (text == "....") text.clear();
      dots->SetText(text);
    }
    co_await engine::WaitForSeconds(DotsPeriod);
  }
}

void LoadingManager::StartGame() {
  // Ends the dots loop and, if the match is started early, any arrivals still to come.
  StopAllCoroutines();
  if (HomeManager* home = HomeManager::Instance()) {
    home->LoadMatchScene();
    return;
  }
  engine::Debug::LogError("LoadingManager: no home driver to start the match from");
}

void LoadingManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.LoadingContainer);
  map.Remap(references.Dots);
}

}  // namespace brelmoss
