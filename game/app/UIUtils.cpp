#include "game/app/UIUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace brelmoss::UIUtils {

bool IsPointerOverUIObject(const engine::Vector2& mousePosition) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  engine::PointerEventData eventData;
  eventData.position = mousePosition;
  std::vector<engine::RaycastResult> results;
  events->RaycastAll(eventData, results);
  return !results.empty();
}

void ForceRatio(const std::vector<engine::Camera*>& cameras, float width, float height) {
  const float screenRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const float wanted = width / height;
  if (screenRatio >= wanted) return;
  const float f = screenRatio / wanted;
  for (engine::Camera* camera : cameras) {
    if (camera) camera->SetRect(engine::Rect(0, (1 - f) / 2, 1, f));
  }
}

std::string GetCountDownText(float time) {
  const int minutes = static_cast<int>(std::floor(time / 60));
  const int seconds = std::min(static_cast<int>(std::floor(std::fmod(time, 60.0f))), 59);
  if (minutes > 0) return std::to_string(minutes) + (seconds < 10 ? " : 0" : " : ") + std::to_string(seconds);
  if (seconds == 0) return "";
  return seconds < 10 ? "0" + std::to_string(seconds) : std::to_string(seconds);
}

}  // namespace brelmoss::UIUtils
