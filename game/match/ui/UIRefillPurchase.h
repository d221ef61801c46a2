#pragma once

#include <string>

namespace brelmoss {

class NakamaPlayerData;

// What the two refill popups share: the saved gems and whether a match still runs that can take
// coins.
namespace UIRefillPurchase {

// The saved gems; 0 without player data.
int Gems();
// True while a match runs with its local player: a refill or a purchase that completes later is
// refused, logged with `what`.
bool MatchRunning(const std::string& what);

}  // namespace UIRefillPurchase
}  // namespace brelmoss
