#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

namespace brelmoss {

// A developer's capture of models: each press of Space shows the children of ObjectContainer one
// at a time and writes a transparent picture of each to "Screenshots/" + its name + ".png" under
// the working folder, which must exist. The last child stays shown.
class ScreenShot : public engine::MonoBehaviour {
 public:
  static constexpr const char* Folder = "Screenshots";

  engine::Ref<engine::GameObject> ObjectContainer;

  // Stops a capture pass under way and starts a new one from the first child; the scene's particle
  // systems go first.
  void Shot();
  // The file a child of that name is captured to: characters that could leave the folder or trouble
  // a file system become '_'.
  static std::string FileName(const std::string& objectName);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  engine::Routine CapturePass();

  engine::Coroutine _pass;
  // Kept across passes, so a pass cut short by a new press leaves no second model in the picture.
  engine::Ref<engine::GameObject> _shown;
};

}  // namespace brelmoss
