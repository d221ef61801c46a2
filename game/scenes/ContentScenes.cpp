#include "game/scenes/ContentScenes.h"

#include "engine/core/GameObject.h"
#include "game/data/LoginChecker.h"

namespace brelmoss {

void ContentScenes::BuildHome() { engine::GameObject::Create("LoginChecker")->AddComponent<LoginChecker>(); }

void ContentScenes::BuildHomeNew() { engine::GameObject::Create("LoginChecker")->AddComponent<LoginChecker>(); }

void ContentScenes::BuildBuilder() { engine::GameObject::Create("LoginChecker")->AddComponent<LoginCheckerDebug>(); }

void ContentScenes::BuildShop() { engine::GameObject::Create("LoginChecker")->AddComponent<LoginCheckerDebug2>(); }

}  // namespace brelmoss
