#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace brelmoss {

// The new variant's scene bar along the bottom of `canvas`: builder, home and shop, each tab with
// the mark the UIMenu shows on the running scene's tab. Returns the bar's object.
engine::GameObject* SceneBar(engine::RectTransform* canvas);

}  // namespace brelmoss
