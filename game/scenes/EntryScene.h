#pragma once

// The scene the game opens on until the login scenes take its place: a camera over a few lit
// shapes, a title and a fountain of particles, enough to see that the window draws.

namespace brelmoss {

struct EntryScene {
  static constexpr const char* Name = "Entry";
  static void Build();
};

}  // namespace brelmoss
