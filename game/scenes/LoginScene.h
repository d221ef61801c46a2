#pragma once

// The three login scenes. Each holds the persistent managers a cold start needs (second copies of
// them destroy themselves), the connection object, the login controller of its kind with its
// loading screen, the transition panel, the network-error popup and the falling title decoration.
// "NakamaLogin" ends in the home scene of the running variant, "NakamaLoginBuilder" in "Builder"
// and "NakamaLoginShop" in "Shop".

namespace platform {
class Backend;
}

namespace brelmoss {

struct LoginScene {
  static constexpr const char* Name = "NakamaLogin";
  static constexpr const char* BuilderName = "NakamaLoginBuilder";
  static constexpr const char* ShopName = "NakamaLoginShop";

  // `backend` must outlive the scene's objects.
  static void Build(platform::Backend& backend);
  static void BuildBuilder(platform::Backend& backend);
  static void BuildShop(platform::Backend& backend);
};

}  // namespace brelmoss
