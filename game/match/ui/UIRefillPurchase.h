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
// Spends `gems` when the player holds them: the currency record is marked dirty and "Spend" sent
// with "quantity" and "remaining". False, spending nothing, when they do not or for a negative
// amount: the rule of the builder's gem payment, which the refill pays through once it is in.
bool Pay(int gems);

}  // namespace UIRefillPurchase
}  // namespace brelmoss
