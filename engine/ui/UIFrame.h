#pragma once

// The UI's steps in the engine frame:
// - before Update (after physics): the current event system reads Input and sends pointer events;
// - after LateUpdate, before drawing: root canvases follow the screen, layout groups whose
//   children changed are marked, and every marked layout is rebuilt.

namespace engine {

class UIFrame {
 public:
  // Adds the steps to the engine once; canvases, event systems and layouts call it.
  static void Install();
};

}  // namespace engine
