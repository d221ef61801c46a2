#pragma once

// The scene the game opens on until the login scenes take its place: a camera over a few lit
// shapes, a fountain of particles and a title on a canvas, enough to see that the window draws.

namespace brelmoss {

struct EntryScene {
  static constexpr const char* Name = "Entry";
  static void Build();
};

}  // namespace brelmoss
