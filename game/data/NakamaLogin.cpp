/*
 * Starts the backend connection and records that this object did so, because only the owner
 * disconnects when it is destroyed.
 */
#include "game/data/NakamaLogin.h"

#include <utility>

namespace brelmoss {

void NakamaLogin::Connect(platform::AuthenticatedFlag::Observer authenticateObserver) {
  _ownsConnection = true;
  _server->Connect();
  _server->SubscribeAuthenticated(std::move(authenticateObserver));
  DontDestroyOnLoad(gameObject());
}

void NakamaLogin::CancelConnect() { _server->Disconnect(); }

void NakamaLogin::OnDestroySpecific() {
  if (_ownsConnection) _server->Disconnect();
}

}  // namespace brelmoss
