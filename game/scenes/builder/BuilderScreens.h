#pragma once

namespace engine {
class RectTransform;
}

namespace brelmoss {

class BuilderUIManager;

// The builder scene's screen on its canvas: the island XP gauge and the gem counter at the top, the
// category tabs over the building list in the lower 39 % of the screen, the detail popup with its
// colour list and the built popup; each fills the screen manager's references.
namespace BuilderScreens {

void Build(BuilderUIManager& screen, engine::RectTransform* canvas);

}  // namespace BuilderScreens
}  // namespace brelmoss
