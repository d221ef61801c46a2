/*
 * Builds a button for each power from a template and wires its press to a launch for the local
 * player. Start runs GenerateButtons once; each button then holds its own power and calls the
 * static SpawnBall. The player is looked up only at the press, so the buttons can be made before
 * there is a local player.
 */
#include "game/tools/DebugSpawnBall.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GameReferences.h"
#include "game/match/Player.h"

namespace brelmoss {

void DebugSpawnBall::GenerateButtons() {
  engine::Button* prefab = ButtonPrefab.get();
  if (!prefab) {
    engine::Debug::LogError("DebugSpawnBall: no button template, no power buttons");
    return;
  }
  for (const engine::AssetRef<BallParameters>& power : Powers) {
    // An empty slot in Powers is passed over and leaves no blank button.
    if (!power) continue;
    engine::Button* button = engine::Object::Instantiate(prefab, transform());
    button->gameObject()->SetName(power->Id);
    auto* image = dynamic_cast<engine::Image*>(button->targetGraphic());
    if (image && power->Icon) {
      const engine::Texture2D& icon = *power->Icon;
      image->SetSprite(engine::Sprite::Create(power->Icon.shared(),
                                              engine::Rect(0.0f, 0.0f, static_cast<float>(icon.width()),
                                                           static_cast<float>(icon.height()))));
    }
    if (auto* caption = button->GetComponentInChildren<engine::Text>(true)) caption->SetText(power->Name);
    // The listener shares ownership of the power and captures no `this`, so it depends neither on
    // this object nor on later changes to Powers.
    button->onClick.AddListener([shared = power.shared()] { SpawnBall(shared); });
    // Shows the copy even when the template itself is kept inactive.
    button->gameObject()->SetActive(true);
  }
}

void DebugSpawnBall::SpawnBall(const std::shared_ptr<BallParameters>& power) {
  Player* local = GameReferences::LocalPlayer.get();
  if (!local) {
    engine::Debug::LogError("DebugSpawnBall: no local player, " + power->Id + " is not launched");
    return;
  }
  power->ForceBuyAbility(*local);
}

void DebugSpawnBall::RemapReferences(engine::ReferenceMap& map) { map.Remap(ButtonPrefab); }

}  // namespace brelmoss
