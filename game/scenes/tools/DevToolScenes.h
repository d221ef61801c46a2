#pragma once

// Two scenes for developers, opened with the executable's --scene. Their contents carry
// DevelopmentModeOnly, so in a release build they show nothing.
//  "Studio": the character figures one beside another before a camera; Space writes a
//   transparent picture of each into "Screenshots" under the working folder.
//  "BoardTest": a random board grown at start under a camera high above it.

namespace brelmoss {

struct DevToolScenes {
  static constexpr const char* Studio = "Studio";
  static constexpr const char* BoardTest = "BoardTest";

  static void BuildStudio();
  static void BuildBoardTest();
};

}  // namespace brelmoss
