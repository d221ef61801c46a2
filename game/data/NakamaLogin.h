#pragma once

#include "game/app/SingletonMB.h"
#include "platform/backend/AuthenticatedFlag.h"
#include "platform/backend/Backend.h"

namespace brelmoss {

// The login scene's hold on the backend connection. Once it has connected it survives scene loads,
// so a content scene can tell whether a login has run (LoginChecker). Destroying the login that
// started the connection stops it; a later copy (the entry scene loaded again) leaves it running.
class NakamaLogin : public SingletonMB<NakamaLogin> {
 public:
  // `server` is the connection the hub uses too; it must outlive this object.
  explicit NakamaLogin(platform::Backend& server) : _server(&server) {}

  platform::Backend& Server() const { return *_server; }

  // Starts the connection (device authentication, retried by the backend layer) and subscribes
  // `authenticateObserver` to the authenticated flag, which reports its current value at once.
  void Connect(platform::AuthenticatedFlag::Observer authenticateObserver);
  // Stops the connection: the flag, its observers and the session are dropped.
  void CancelConnect();

 protected:
  void OnDestroySpecific() override;

 private:
  platform::Backend* _server;
  // This login started the connection, so its end may stop it.
  bool _ownsConnection = false;
};

}  // namespace brelmoss
