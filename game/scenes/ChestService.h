#pragma once

namespace brelmoss {

// The chest manager's persistent object: an overlay canvas over every scene holding the manager,
// its new opening screen, and the templates of the flying chests and gems. Made once, by the first
// scene that needs it (home or shop); later calls find it and do nothing.
struct ChestService {
  static void Add();
};

}  // namespace brelmoss
