/*
 * Builds the three home templates as object trees and registers a builder for each by name. The
 * builders create a root with its main component, hang the visible parts below it and then store
 * those parts in the component's references, which is how the component reaches them later. World
 * and map are joined by name alone: the world's layout holds a PrefabRef to the map template, not
 * an object.
 */
#include "game/scenes/prefabs/HomePrefabs.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/events/EventTrigger.h"
#include "game/home/HomeLoadingNickname.h"
#include "game/home/HomeMap.h"
#include "game/home/HomeWorld.h"
#include "game/scenes/ui/ShapeSprites.h"

namespace brelmoss {
namespace {

using engine::GameObject;

// A white square one unit across, for backgrounds that a colour tints.
std::shared_ptr<engine::Sprite> UnitSquare() {
  // Made on the first call and then shared, so later backgrounds reuse one texture and sprite.
  static const std::shared_ptr<engine::Sprite> square = [] {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, engine::Color::white);
    }
    // Pixel writes reach the drawn texture on Apply, so it comes after the loops.
    texture->Apply();
    // Four pixels at 4 pixels per unit give a sprite exactly one unit wide, and the centred pivot
    // lets it scale evenly about its object's position. A new texture size needs the same change
    // in the last argument.
    return engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, 4.0f, 4.0f), {0.5f, 0.5f}, 4.0f);
  }();
  return square;
}

GameObject* BuildWorld() {
  GameObject* root = GameObject::Create(HomePrefabs::World);
  auto* layout = root->AddComponent<HomeWorld>();
  GameObject* background = GameObject::Create("Background");
  background->transform()->SetParent(root->transform(), false);
  // Lying flat under the tiles.
  background->transform()->SetLocalRotation(engine::Quaternion::Euler({90.0f, 0.0f, 0.0f}));
  auto* sprite = background->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(UnitSquare());
  // The reference carries the template's name, so the map need not be built when a world is.
  layout->references.mapPrefab = engine::PrefabRef(HomePrefabs::Map);
  layout->references.backgroundSprite = sprite;
  return root;
}

// Adds a named child with an empty mesh filter and a renderer. No mesh or material is set here;
// the returned filter is the handle through which a mesh can be given.
engine::MeshFilter* Part(GameObject* root, const char* name) {
  GameObject* part = GameObject::Create(name);
  part->transform()->SetParent(root->transform(), false);
  auto* filter = part->AddComponent<engine::MeshFilter>();
  part->AddComponent<engine::MeshRenderer>();
  return filter;
}

// The three parts sit at the root's origin, so their meshes share one coordinate space. They
// differ in name and in the reference that holds them.
GameObject* BuildMap() {
  GameObject* root = GameObject::Create(HomePrefabs::Map);
  auto* tile = root->AddComponent<HomeMap>();
  tile->references.centerCellContainer = Part(root, "Center");
  tile->references.borderCellContainer = Part(root, "Border");
  tile->references.waterCellContainer = Part(root, "Water");
  // The trigger goes on the centre part's object while the handler lives on the root's HomeMap, so
  // the border and water parts get no click handler here.
  auto* tap = tile->references.centerCellContainer->gameObject()->AddComponent<engine::EventTrigger>();
  tap->onPointerClick.AddPersistentListener(tile, &HomeMap::CALLBACK_EVENT_OnSelect);
  return root;
}

GameObject* BuildLoadingNickname() {
  GameObject* root = GameObject::Create(HomePrefabs::LoadingNickname);
  auto* label = root->AddComponent<HomeLoadingNickname>();
  GameObject* marker = GameObject::Create("Triangle");
  marker->transform()->SetParent(root->transform(), false);
  // The marker sits at 1.6 and the text at 2.2 above the root, which puts the name 0.6 units over
  // the marker.
  marker->transform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
  marker->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
  auto* triangle = marker->AddComponent<engine::SpriteRenderer>();
  // The object called Triangle shows the disc sprite.
  triangle->SetSprite(ShapeSprites::Disc());
  GameObject* text = GameObject::Create("Nickname");
  text->transform()->SetParent(root->transform(), false);
  text->transform()->SetLocalPosition({0.0f, 2.2f, 0.0f});
  auto* nickname = text->AddComponent<engine::TextMesh>();
  nickname->SetFontSize(48);
  nickname->SetCharacterSize(0.08f);
  // Anchor and alignment are both centred, so a name of any length spreads evenly to both sides of
  // the root.
  nickname->SetAnchor(engine::TextAnchor::MiddleCenter);
  nickname->SetAlignment(engine::TextAlignment::Center);
  label->references.Triangle = triangle;
  label->references.Nickname = nickname;
  return root;
}

}  // namespace

void HomePrefabs::Register() {
  engine::Prefabs::Register(World, BuildWorld);
  engine::Prefabs::Register(Map, BuildMap);
  engine::Prefabs::Register(LoadingNickname, BuildLoadingNickname);
}

}  // namespace brelmoss
