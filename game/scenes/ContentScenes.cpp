/*
 * Gives the scene registration plain functions without arguments; the two home variants go through
 * the same HomeScene::Build and differ only in its flag.
 */
#include "game/scenes/ContentScenes.h"

#include "game/scenes/builder/BuilderScene.h"
#include "game/scenes/home/HomeScene.h"
#include "game/scenes/shop/ShopScene.h"

namespace brelmoss {

void ContentScenes::BuildHome() { HomeScene::Build(true); }

void ContentScenes::BuildHomeNew() { HomeScene::Build(false); }

void ContentScenes::BuildBuilder() { BuilderScene::Build(); }

void ContentScenes::BuildShop() { ShopScene::Build(); }

}  // namespace brelmoss
