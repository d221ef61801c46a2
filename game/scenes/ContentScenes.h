#pragma once

// The content scenes the login ends in. Each holds the check that sends a cold start to its login
// scene first.

namespace brelmoss {

struct ContentScenes {
  static constexpr const char* Home = "Home";
  static constexpr const char* HomeNew = "HomeNew";
  static constexpr const char* Builder = "Builder";
  static constexpr const char* Shop = "Shop";

  static void BuildHome();
  static void BuildHomeNew();
  static void BuildBuilder();
  static void BuildShop();
};

}  // namespace brelmoss
