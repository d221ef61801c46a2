#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace brelmoss::UIUtils {

// Whether any UI element of the current event system lies under the screen point.
bool IsPointerOverUIObject(const engine::Vector2& mousePosition);
// Letterboxes the cameras when the screen is narrower than width / height: full width, the height
// of the ratio, centred vertically. A screen at least that wide changes nothing.
void ForceRatio(const std::vector<engine::Camera*>& cameras, float width, float height);
// Minutes and seconds: "2 : 05", "12 : 30"; under a minute the seconds alone, two digits below 10
// ("07", "59"), and the empty text at 0.
std::string GetCountDownText(float time);

}  // namespace brelmoss::UIUtils
