/*
 * Builds the tower ability objects in code, one builder function per template, and registers the
 * builders under their names. A builder creates a root, adds the behaviour component if the
 * template has one, hangs simple coloured shapes and empty marker points under it, and wires those
 * parts into the component's references. Abilities that throw or lay something hold a PrefabRef to
 * another template's name and not the object itself, so the two are tied only by that name. The
 * Child, Shape and HiddenExplosion helpers do the repeated work of parenting and placing.
 */
#include "game/scenes/prefabs/AbilityPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "game/match/balls/EffectZone.h"
#include "engine/fx/ParticleSystem.h"
#include "game/match/towers/Healer.h"
#include "game/match/towers/Mine.h"
#include "game/match/towers/TowerAlien.h"
#include "game/match/towers/TowerCastle.h"
#include "game/match/towers/TowerGold.h"
#include "game/match/towers/TowerHeal.h"
#include "game/match/towers/TowerMultiBall.h"
#include "game/match/towers/TowerMystery.h"
#include "game/match/towers/TowerSpeedUp.h"
#include "game/match/towers/TowerIce.h"
#include "game/match/towers/TowerLaser.h"
#include "game/match/towers/TowerMilitary.h"
#include "game/match/towers/TowerRocket.h"
#include "game/match/towers/TowerWood.h"
#include "game/scenes/prefabs/EffectPrefabs.h"

namespace brelmoss {

namespace {

using engine::GameObject;
using engine::Vector3;

// Just above the tower's roof.
constexpr float kMountHeight = 3.4f;
// The colours are shared across templates, so changing one shows in several places: this steel is
// on the laser barrel, the rocket rack and shell, and the saucer.
const engine::Color kSteel(0.55f, 0.58f, 0.62f, 1.0f);
// Also the rocket's tip and the mine's light, not just the beam.
const engine::Color kLaserRed(1.0f, 0.2f, 0.25f, 1.0f);
const engine::Color kIce(0.6f, 0.88f, 1.0f, 0.85f);
const engine::Color kMineDark(0.2f, 0.2f, 0.22f, 1.0f);
const engine::Color kWood(0.58f, 0.4f, 0.22f, 1.0f);
const engine::Color kShield(0.75f, 0.78f, 0.85f, 1.0f);
const engine::Color kGold(0.97f, 0.79f, 0.28f, 1.0f);
// Used for the heal drone's body and for the alien saucer's dome.
const engine::Color kHeal(0.35f, 0.9f, 0.5f, 1.0f);
const engine::Color kSpeed(0.41f, 0.79f, 0.98f, 1.0f);

// A match explosion under `parent`, kept off until shown: it plays then and ends itself.
GameObject* HiddenExplosion(engine::Transform* parent) {
  GameObject* explosion = engine::PrefabRef(EffectPrefabs::Explosion).Instantiate(parent);
  // If no explosion came back, the null is handed on, so the field that receives it (Explosion on
  // the mine, HealParticles on the drone) can end up null.
  if (explosion) explosion->SetActive(false);
  return explosion;
}

// Makes an empty object to serve as a marker or pivot. The position is local to `parent`, so
// nested heights add up: a child at 0.3 under a mount at 3.4 stands 3.7 above the ability's root.
GameObject* Child(const char* name, engine::Transform* parent, const Vector3& position) {
  GameObject* child = GameObject::Create(name);
  child->transform()->SetParent(parent, false);
  child->transform()->SetLocalPosition(position);
  return child;
}

// Makes a coloured primitive. A null `parent` leaves the shape as a root of its own, as the ice
// ball needs. Position and scale are set after parenting and are local, so an offset parent moves
// the shape along with it. The primitive must come with a MeshRenderer, since its material is
// coloured without a check.
GameObject* Shape(engine::PrimitiveType shape, const char* name, engine::Transform* parent, const Vector3& position,
                  const Vector3& scale, const engine::Color& color) {
  GameObject* part = engine::CreatePrimitive(shape);
  part->SetName(name);
  if (parent) part->transform()->SetParent(parent, false);
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalScale(scale);
  part->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
  return part;
}

// The turret is a pivot: barrel and pointer hang under it, so turning LaserPointerContainer swings
// both. The barrel is centred at z 0.3 and is 0.8 long, so with a one-unit cube its front lies at
// 0.3 + 0.4 = 0.7, exactly where the pointer sits. Move the pointer if the barrel's length
// changes.
GameObject* BuildLaser() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Laser);
  auto* laser = root->AddComponent<TowerLaser>();
  GameObject* turret = Child("Turret", root->transform(), {0.0f, kMountHeight, 0.0f});
  Shape(engine::PrimitiveType::Cube, "Barrel", turret->transform(), {0.0f, 0.0f, 0.3f}, {0.25f, 0.25f, 0.8f}, kSteel);
  laser->References.LaserPointerContainer = turret->transform();
  laser->References.LaserPointer = Child("Pointer", turret->transform(), {0.0f, 0.0f, 0.7f})->transform();
  laser->References.LaserPrefab = engine::PrefabRef(AbilityPrefabs::LaserBeam);
  return root;
}

// Only the look of the beam is set here: two points, an even width and one colour from end to end.
// The positions of the two points are left for whoever fires it.
GameObject* BuildLaserBeam() {
  GameObject* root = GameObject::Create(AbilityPrefabs::LaserBeam);
  auto* line = root->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->SetWidth(0.2f);
  line->SetStartColor(kLaserRed);
  line->SetEndColor(kLaserRed);
  return root;
}

// The three launch points stand side by side, 0.35 apart, and slightly forward of the rack's
// centre. The easing curve's keys, read as time, value, slope in and slope out, give the square of
// the time: halfway through the flight the rocket has covered a quarter of the way.
GameObject* BuildRocketAbility() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Rocket);
  auto* rocket = root->AddComponent<TowerRocket>();
  GameObject* rack = Child("Launchers", root->transform(), {0.0f, kMountHeight, 0.0f});
  for (float x : {-0.35f, 0.0f, 0.35f}) Child("Launch Point", rack->transform(), {x, 0.0f, 0.2f});
  // The rack's box hangs in the same container as the launch points and is added after them, so
  // RocketPositionsContainer holds four children and not three.
  Shape(engine::PrimitiveType::Cube, "Rack", rack->transform(), Vector3::zero, {1.0f, 0.2f, 0.5f}, kSteel);
  rocket->References.RocketPositionsContainer = rack->transform();
  rocket->References.RocketPrefab = engine::PrefabRef(AbilityPrefabs::RocketShell);
  rocket->References.ExplosionPrefab = engine::PrefabRef(EffectPrefabs::TowerExplosion);
  // Slow off the rack, fast onto the target.
  rocket->EasingCurve = engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};
  return root;
}

// A cylinder stands along y, so the body is turned 90 degrees about x to lie along z, the axis the
// tip is placed on. With a cylinder two units tall at scale one, the body reaches z 0.35, and the
// slightly wider tip is centred on that end. Only the body is turned; the root keeps z as its
// forward axis.
GameObject* BuildRocketShell() {
  GameObject* root = GameObject::Create(AbilityPrefabs::RocketShell);
  root->AddComponent<Rocket>();
  Shape(engine::PrimitiveType::Cylinder, "Body", root->transform(), Vector3::zero, {0.2f, 0.35f, 0.2f}, kSteel)
      ->transform()
      ->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  Shape(engine::PrimitiveType::Sphere, "Tip", root->transform(), {0.0f, 0.0f, 0.35f}, Vector3::one * 0.22f, kLaserRed);
  return root;
}

// The ball starts 5 units up, 1.6 above the usual mount height. The ball and the zone are separate
// templates, named here and built only from their own functions.
GameObject* BuildIce() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Ice);
  auto* ice = root->AddComponent<TowerIce>();
  ice->References.IceBallStartPos = Child("Ice Ball Start", root->transform(), {0.0f, 5.0f, 0.0f})->transform();
  ice->References.IceBallPrefab = engine::PrefabRef(AbilityPrefabs::IceBall);
  ice->References.IceZonePrefab = engine::PrefabRef(AbilityPrefabs::IceZone);
  return root;
}

// The sphere itself is the root, with no empty object above it and no behaviour of its own. The
// 0.8 scale therefore sits on the root, and setting the root's scale replaces it.
GameObject* BuildIceBall() {
  return Shape(engine::PrimitiveType::Sphere, AbilityPrefabs::IceBall, nullptr, Vector3::zero, Vector3::one * 0.8f, kIce);
}

// A flat disc of radius 1 whose trigger the zone's radius scales with it.
GameObject* BuildIceZone() {
  GameObject* root = GameObject::Create(AbilityPrefabs::IceZone);
  // The zone carries this tag as well as the component; the ice zone in the ball effects uses the
  // same one.
  root->SetTag("EffectZone");
  auto* trigger = root->AddComponent<engine::SphereCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetRadius(1.0f);
  auto* zone = root->AddComponent<EffectZone>();
  // The disc is two units across, so its edge matches the trigger's radius of 1 at the start.
  // Change the two together, or the ice seen and the ice felt will differ.
  GameObject* disc = Shape(engine::PrimitiveType::Cylinder, "Disc", root->transform(), {0.0f, 0.05f, 0.0f},
                           {2.0f, 0.02f, 2.0f}, kIce);
  zone->References.ToScale = disc->transform();
  return root;
}

// Nothing to see on the tower: the ability only carries the mine's template.
GameObject* BuildMilitary() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Military);
  root->AddComponent<TowerMilitary>()->References.MinePrefab = engine::PrefabRef(AbilityPrefabs::Mine);
  return root;
}

// The trigger reaches 0.4 from the centre while the body's radius is 0.3, so a ball touches it
// slightly before the visible edge. The trigger and the Mine component sit together on the root.
// The explosion is built in as a switched-off child, so it shares the mine's position without
// being placed.
GameObject* BuildMine() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Mine);
  auto* trigger = root->AddComponent<engine::SphereCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetRadius(0.4f);
  auto* mine = root->AddComponent<Mine>();
  Shape(engine::PrimitiveType::Cylinder, "Body", root->transform(), {0.0f, 0.08f, 0.0f}, {0.6f, 0.08f, 0.6f}, kMineDark);
  Shape(engine::PrimitiveType::Sphere, "Light", root->transform(), {0.0f, 0.2f, 0.0f}, Vector3::one * 0.18f, kLaserRed);
  mine->References.Explosion = HiddenExplosion(root->transform());
  return root;
}

// The slingshot is an offset parent, so the ball's start point ends up 3.4 + 0.3 = 3.7 units above
// the root and 0.2 forward, just over the fork.
GameObject* BuildWood() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Wood);
  auto* wood = root->AddComponent<TowerWood>();
  GameObject* sling = Child("Slingshot", root->transform(), {0.0f, kMountHeight, 0.0f});
  Shape(engine::PrimitiveType::Cube, "Fork", sling->transform(), Vector3::zero, {0.6f, 0.5f, 0.12f}, kWood);
  wood->References.StartBallPosition = Child("Start Ball", sling->transform(), {0.0f, 0.3f, 0.2f})->transform();
  return root;
}

// A saucer kept off until the ability sends it, with its cone of light hanging below it.
GameObject* BuildAlien() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Alien);
  auto* alien = root->AddComponent<TowerAlien>();
  GameObject* ufo = Child("UFO", root->transform(), {0.0f, TowerAlien::SKY_HEIGHT, 0.0f});
  Shape(engine::PrimitiveType::Cylinder, "Saucer", ufo->transform(), Vector3::zero, {2.2f, 0.12f, 2.2f}, kSteel);
  Shape(engine::PrimitiveType::Sphere, "Dome", ufo->transform(), {0.0f, 0.2f, 0.0f}, {0.9f, 0.6f, 0.9f}, kHeal);
  // The cylinder is see-through, with an alpha of 0.45. Its renderer is handed over separately
  // below, so the light can be changed without touching the saucer.
  GameObject* cone = Shape(engine::PrimitiveType::Cylinder, "Cone", ufo->transform(), {0.0f, -1.5f, 0.0f},
                           {0.5f, 1.0f, 0.5f}, engine::Color(0.7f, 1.0f, 0.6f, 0.45f));
  // Despite the field's name, this is the child built above, not a reference to a registered
  // template.
  alien->References.UfoPrefab = ufo;
  alien->References.UFOCone = cone->GetComponent<engine::MeshRenderer>();
  // Switching off the parent hides saucer, dome and cone at once, while the root with TowerAlien
  // on it stays on.
  ufo->SetActive(false);
  return root;
}

// A ring of shields turning around the keep, at mid height.
GameObject* BuildCastle() {
  // The ring starts empty; the shields come from their own template through ShieldPrefab. Turning
  // the ring carries everything parented to it.
  GameObject* root = GameObject::Create(AbilityPrefabs::Castle);
  GameObject* ring = Child("Shields", root->transform(), {0.0f, 1.5f, 0.0f});
  auto* castle = root->AddComponent<TowerCastle>();
  castle->References.ShieldsContainter = ring->transform();
  castle->References.ShieldPrefab = engine::PrefabRef(AbilityPrefabs::Shield);
  castle->References.ShieldExplosionPrefab = engine::PrefabRef(EffectPrefabs::Explosion);
  return root;
}

// A shield standing 1.6 units out from the ring's centre.
GameObject* BuildShield() {
  // The offset is on the model and not on the root, so the root stays at the ring's centre and
  // turning it about y moves the plate around a circle. A quarter turn takes the plate from 1.6
  // units along z to 1.6 along x. Several shields need only different angles, not different
  // positions.
  GameObject* root = GameObject::Create(AbilityPrefabs::Shield);
  GameObject* model = Child("Model", root->transform(), {0.0f, 0.0f, 1.6f});
  Shape(engine::PrimitiveType::Cube, "Plate", model->transform(), Vector3::zero, {0.8f, 1.0f, 0.12f}, kShield);
  return root;
}

// Coin start and sparks share one height, 3.4 + 0.8 = 4.2 units above the root; keep them equal so
// the sparks burst where the coin appears.
GameObject* BuildGold() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Gold);
  auto* gold = root->AddComponent<TowerGold>();
  gold->references.CoinPrefab = engine::PrefabRef(AbilityPrefabs::GoldCoin);
  gold->references.CoinStartPosition = Child("Coin Start", root->transform(), {0.0f, kMountHeight + 0.8f, 0.0f})->transform();
  GameObject* sparks = Child("Coin Sparks", root->transform(), {0.0f, kMountHeight + 0.8f, 0.0f});
  // Particles leave along the object's forward axis, so this turn sends them straight up.
  sparks->transform()->SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  auto* particles = sparks->AddComponent<engine::ParticleSystem>();
  particles->main().playOnAwake = false;
  particles->main().startLifetime = 0.5f;
  particles->main().startSpeed = 3.0f;
  particles->main().startSize = 0.25f;
  particles->main().startColor = kGold;
  // With no steady rate, no bursts set here and playOnAwake off, the system gives nothing by
  // itself; the particles have to be asked for by count.
  particles->emission().rateOverTime = 0.0f;
  gold->references.CoinParticleSystem = particles;
  return root;
}

// A coin standing on its edge above the roof, turning slowly.
GameObject* BuildGoldCoin() {
  // The height of 4.2 is on the face and not on the root. The face has no sideways offset, so
  // turning the root about y spins the coin in place. The face's own turn about x is what stands
  // it on edge.
  GameObject* root = GameObject::Create(AbilityPrefabs::GoldCoin);
  Shape(engine::PrimitiveType::Cylinder, "Face", root->transform(), {0.0f, kMountHeight + 0.8f, 0.0f}, {0.7f, 0.06f, 0.7f}, kGold)
      ->transform()
      ->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  return root;
}

// Only the start point is built here; the drone is a template of its own and sets its own speed.
GameObject* BuildHeal() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Heal);
  auto* heal = root->AddComponent<TowerHeal>();
  heal->References.HealerPrefab = engine::PrefabRef(AbilityPrefabs::HealDrone);
  heal->References.HealerStartPoint = Child("Healer Start", root->transform(), {0.0f, kMountHeight, 0.0f})->transform();
  return root;
}

// Each fan is an empty pivot with its blades centred on it, so turning the pivot spins the blades
// in place and leaves the body still. The back fan sits 0.5 behind the centre, which makes z the
// drone's forward axis.
GameObject* BuildHealDrone() {
  GameObject* root = GameObject::Create(AbilityPrefabs::HealDrone);
  auto* healer = root->AddComponent<Healer>();
  healer->Speed = 6.0f;
  Shape(engine::PrimitiveType::Sphere, "Body", root->transform(), Vector3::zero, {0.7f, 0.35f, 0.9f}, kHeal);
  GameObject* top = Child("Top Fan", root->transform(), {0.0f, 0.3f, 0.0f});
  Shape(engine::PrimitiveType::Cube, "Blades", top->transform(), Vector3::zero, {1.2f, 0.03f, 0.12f}, kShield);
  GameObject* back = Child("Back Fan", root->transform(), {0.0f, 0.0f, -0.5f});
  Shape(engine::PrimitiveType::Cube, "Blades", back->transform(), Vector3::zero, {0.03f, 0.5f, 0.08f}, kShield);
  healer->References.TopFan = top->transform();
  healer->References.BackFan = back->transform();
  // The healing effect is the same explosion template the mine uses, so a change to that template
  // shows in both.
  healer->References.HealParticles = HiddenExplosion(root->transform());
  return root;
}

// The component is the whole ability: it has no shapes and no references to fill. The mystery and
// old speed templates are built the same way.
GameObject* BuildMultiBall() {
  GameObject* root = GameObject::Create(AbilityPrefabs::MultiBall);
  root->AddComponent<TowerMultiBall>();
  return root;
}

GameObject* BuildMystery() {
  GameObject* root = GameObject::Create(AbilityPrefabs::Mystery);
  root->AddComponent<TowerMystery>();
  return root;
}

// The countdown ring floats above the tower; it starts hidden at the tower's foot.
GameObject* BuildSpeedUp() {
  GameObject* root = GameObject::Create(AbilityPrefabs::SpeedUp);
  auto* speed = root->AddComponent<TowerSpeedUp>();
  GameObject* chrono = Child("Chrono", root->transform(), Vector3::zero);
  GameObject* ring = Shape(engine::PrimitiveType::Cylinder, "Ring", chrono->transform(), {0.0f, 0.6f, 0.0f},
                           {1.2f, 0.02f, 1.2f}, kSpeed);
  // The ring's renderer is kept as FillSprite, so the component can reach the material whose
  // `_Arc2` is set to 360 here.
  auto* fill = ring->GetComponent<engine::MeshRenderer>();
  fill->material()->SetFloat("_Arc2", 360.0f);
  // Only the Chrono object is switched off, which hides the ring below it; the TowerSpeedUp
  // component on the root stays on and can show it again.
  chrono->SetActive(false);
  speed->ChronoObject = chrono;
  speed->FillSprite = fill;
  return root;
}

GameObject* BuildOldSpeed() {
  GameObject* root = GameObject::Create(AbilityPrefabs::OldSpeed);
  root->AddComponent<OldTowerSpeed>();
  return root;
}

}  // namespace

// A new template needs three things: a name in the struct, a builder, and a line here. Names must
// stay unique within the registry, as references find templates by name alone. The mine and the
// heal drone create an explosion while they are being built, so the match's explosion template
// must be registered before either is built.
void AbilityPrefabs::Register() {
  engine::Prefabs::Register(Laser, BuildLaser);
  engine::Prefabs::Register(LaserBeam, BuildLaserBeam);
  engine::Prefabs::Register(Rocket, BuildRocketAbility);
  engine::Prefabs::Register(RocketShell, BuildRocketShell);
  engine::Prefabs::Register(Ice, BuildIce);
  engine::Prefabs::Register(IceBall, BuildIceBall);
  engine::Prefabs::Register(IceZone, BuildIceZone);
  engine::Prefabs::Register(Military, BuildMilitary);
  engine::Prefabs::Register(Mine, BuildMine);
  engine::Prefabs::Register(Wood, BuildWood);
  engine::Prefabs::Register(Alien, BuildAlien);
  engine::Prefabs::Register(Castle, BuildCastle);
  engine::Prefabs::Register(Shield, BuildShield);
  engine::Prefabs::Register(Gold, BuildGold);
  engine::Prefabs::Register(GoldCoin, BuildGoldCoin);
  engine::Prefabs::Register(Heal, BuildHeal);
  engine::Prefabs::Register(HealDrone, BuildHealDrone);
  engine::Prefabs::Register(MultiBall, BuildMultiBall);
  engine::Prefabs::Register(Mystery, BuildMystery);
  engine::Prefabs::Register(SpeedUp, BuildSpeedUp);
  engine::Prefabs::Register(OldSpeed, BuildOldSpeed);
}

}  // namespace brelmoss
