#pragma once

// Starts the game from its options: the data folder, the random seed, the frame rate, the content
// server, the backend, the publisher SDK, the application object, the scenes, and a load of the entry scene (build index
// 0) for the first frame.

#include <memory>
#include <optional>

#include "main/Options.h"
#include "platform/backend/Backend.h"
#include "platform/sdk/OmbrixkitPolicy.h"

namespace brelmoss {

// What the running game holds on to; it must outlive every frame.
struct Session {
  std::unique_ptr<platform::Backend> backend;
};

// `policy` answers the SDK's adverts, purchases and consent screen; null for the scripted one.
// Nothing, with the reason logged, when the data folder cannot be made or written.
std::optional<Session> Boot(const Options& options, std::unique_ptr<platform::OmbrixkitPolicy> policy);

}  // namespace brelmoss
