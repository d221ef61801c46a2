#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "game/app/SingletonMB.h"
#include "game/home/Map.h"

namespace brelmoss {

// The pre-match waiting room: the home screen's menus go, the camera tilts down onto the current
// level's tile, the opponents of GameReferences::BotListDatas arrive one by one with their
// nicknames, and one second after the last the match scene loads.
class LoadingManager : public SingletonMB<LoadingManager> {
 public:
  struct EditorReferences {
    // Its root holds a HomeLoadingNickname.
    engine::PrefabRef HomeLoadingNicknamePrefab;
    engine::Ref<engine::GameObject> LoadingContainer;
    engine::Ref<engine::Text> Dots;
  };
  // The wait between two arrivals is drawn in this range, in seconds.
  static constexpr float MinArrivalWait = 0.5f;
  static constexpr float MaxArrivalWait = 2.0f;
  // Seconds between the last arrival and the start of the match.
  static constexpr float LastWait = 1.0f;

  EditorReferences references;

  // Opens the waiting room (from HomeManager::StartGameLevel).
  void ShowWaitingRoom();
  // Stops the room's routines and leaves for the match.
  void StartGame();
  // A point of the current level's ground at height 0: between two vertices of its tile's top
  // mesh. A tile without a mesh gives its centre, a level without a tile its offset.
  engine::Vector3 GetRandomPositionOnMesh() const;

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Routine SpawnBots();
  engine::Routine DotsAnim();
  void SpawnBot(std::size_t index);

  std::shared_ptr<Map> _currentMap;
};

}  // namespace brelmoss
