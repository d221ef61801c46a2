#pragma once

namespace brelmoss {

// The login scene's decoration: the ball that falls behind the title (a red sphere with a body).
struct LoginPrefabs {
  static constexpr const char* Ball = "Login Ball";

  static void Register();
};

}  // namespace brelmoss
