/*
 * Keeps a popup over the chosen tower by turning the tower's world position into a place on the
 * parent canvas. SetTarget stores the tower and shows the popup; LateUpdate then does the placing,
 * the choice of marker and the scaling, using the camera and canvas that Start looked up.
 */
#include "game/match/ui/UITowerSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "game/app/GameReferences.h"
#include "game/match/Player.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void UITowerSettings::Start() {
  _mainCamera = engine::Camera::main();
  if (auto* canvas = GetComponentInParent<engine::Canvas>()) _canvasRect = canvas->rectTransform();
}

void UITowerSettings::SetTarget(Tower* target) {
  _target = target;
  Open();
}

void UITowerSettings::Open() {
  if (references.popupTransform) references.popupTransform->gameObject()->SetActive(true);
  _isOpen = true;
}

Tower* UITowerSettings::Target() const { return _target.get(); }

float UITowerSettings::ScaleAt(float fieldOfView) {
  // Halfway, at 55 degrees, the factor is 1 - 25/50 = 0.5 and the scale 0.75. Lerp's clamping
  // gives the flat ends outside 30 to 80.
  return engine::Mathf::Lerp(0.5f, 1.0f, 1.0f - (fieldOfView - 30.0f) / 50.0f);
}

void UITowerSettings::LateUpdate() {
  engine::RectTransform* popup = references.popupTransform.get();
  engine::Camera* camera = _mainCamera.get();
  if (!popup || !camera) return;
  if (Tower* target = _target.get()) {
    const engine::Vector2 size = _canvasRect ? _canvasRect->rect().size() : engine::Vector2{};
    const engine::Vector3 viewport = camera->WorldToViewportPoint(target->transform()->position());
    // Viewport coordinates run from 0 to 1 across the view, while the anchored position is taken
    // from the canvas centre, hence the half size subtracted. On a canvas 1920 wide, x = 0.75
    // gives 1440 - 960 = 480.
    popup->SetAnchoredPosition({viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f});
    const Player* local = GameReferences::LocalPlayer.get();
    const bool isMain = local && local->MainTower() == target;
    if (references.mainTowerObject) references.mainTowerObject->SetActive(isMain);
    if (references.notMainTowerObject) references.notMainTowerObject->SetActive(!isMain);
  }
  const float scale = ScaleAt(camera->fieldOfView());
  popup->SetLocalScale({scale, scale, scale});
}

void UITowerSettings::CALLBACK_BUTTON_SetAsMain() {
  // The markers are not switched here: the next LateUpdate compares the main tower with the target
  // and swaps them.
  if (Player* local = GameReferences::LocalPlayer.get()) local->SetMainTower(_target.get());
  Open();
}

void UITowerSettings::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.popupTransform);
  map.Remap(references.mainTowerObject);
  map.Remap(references.notMainTowerObject);
  map.Remap(_mainCamera);
  map.Remap(_canvasRect);
  map.Remap(_target);
}

}  // namespace brelmoss
