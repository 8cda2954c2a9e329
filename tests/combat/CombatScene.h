/*
 * Builds the world that the combat tests start from and offers helpers that add to it. The
 * constructor creates the objects, links them by reference and then runs one frame, so a test
 * begins with components that have already run. Helpers called later bring physics up to date
 * themselves: spawnZombie and wall sync the transforms, while gun runs a whole frame.
 */
#pragma once
// A small level for combat scenarios: the level controller, the player
// (body, mover with its capsule, arsenal with a knife, lean collider) at the
// origin looking along +z, a floor, and helpers to place zombies, guns and
// walls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/Weapon.h"
#include "content/combat/ZombieTemplate.h"
#include "level/GameManager.h"
#include "level/ScoreScript.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/LeanHitZone.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/ui/Graphic.h"
#include "support/TestWorld.h"

namespace rw::test {

// The world reference is initialised from tw, so tw must stay declared before it. The pointers are
// borrowed from objects that live in the world and must not be deleted or used after their object
// is destroyed.
struct CombatScene {
  TestWorld tw;
  World& world = tw.world();
  GameManager* level = nullptr;
  PlayerBody* player = nullptr;
  PlayerMover* mover = nullptr;
  PlayerArsenal* arsenal = nullptr;
  FrameworkWeapon* knife = nullptr;
  SceneObject* cashImage = nullptr;
  SceneObject* lean = nullptr;

  explicit CombatScene(std::uint64_t seed = 1) : tw(seed) {
    SceneObject& floor = world.createObject("Floor");
    // The box is 1 high and centred at -0.5, which puts the walking surface at y 0.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({200, 1, 200});

    SceneObject& p = world.createObject("Player");
    p.setLayer(content::kPlayerLayer);
    auto& capsule = p.addComponent<CapsuleCollider>();
    capsule.setRadius(0.4f);
    capsule.setHeight(1.8f);
    // Centred at half its height of 1.8, so the capsule reaches from the floor to 1.8.
    capsule.setCenter({0, 0.9f, 0});
    player = &p.addComponent<PlayerBody>();
    mover = &p.addComponent<PlayerMover>();
    mover->capsule = Ref<CapsuleCollider>(capsule);
    arsenal = &p.addComponent<PlayerArsenal>();
    SceneObject& k = world.createObject("Knife", &p.transform());
    knife = &k.addComponent<FrameworkWeapon>();
    arsenal->weapons.emplace_back(knife);
    arsenal->currentWeapon = Ref<FrameworkWeapon>(knife);
    lean = &world.createObject("Lean", &p.transform());
    lean->setLayer(content::kPlayerLeanLayer);
    // The box spans x 0.75 to 1.05, clear of the body capsule's radius of 0.4, so a hit can touch
    // one without the other.
    lean->transform().setLocalPosition({0.9f, 1.5f, 0});
    lean->addComponent<BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
    lean->addComponent<LeanHitZone>();
    mover->leanCollider = Ref<SceneObject>(*lean);

    SceneObject& hud = world.createObject("Hud");
    cashImage = &world.createObject("CashImage", &hud.transform());
    Image& cash = cashImage->addComponent<Image>();
    cashImage->setActive(false);
    level = &world.createObject("GameManager").addComponent<GameManager>();
    level->Player = Ref<PlayerBody>(player);
    level->image = Ref<Image>(cash);
    // Runs last, when every reference above is set, so no component meets its first frame half
    // linked.
    tw.frames(1);
  }

  // The default yaw of 180 turns a zombie placed ahead of the player back towards the origin. No
  // frame is run here; a test that needs the zombie's components to have run must step the world
  // itself.
  SceneObject& spawnZombie(const Vec3& at, const content::ZombieOptions& options = {}, float yawDegrees = 180) {
    SceneObject& z = content::zombieTemplate(options).instantiate(world, at, math::euler(0, yawDegrees, 0));
    // Makes the new colliders visible to physics queries at once, without waiting for a frame.
    Physics::syncTransforms(world);
    return z;
  }

  // The position is the centre of the box, so a wall 0.2 thick at z 10 presents its near face at
  // 9.9.
  SceneObject& wall(const std::string& name, const Vec3& at, const Vec3& size, int layer = 0) {
    SceneObject& o = world.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().setSize(size);
    Physics::syncTransforms(world);
    return o;
  }

  // A ray-cast gun that shoots dead straight, never runs dry and makes no
  // effects; fire it with Fire().
  Weapon& gun(const Vec3& at, const Vec3& forward, float power = 30,
             const std::function<void(Weapon&)>& configure = {}) {
    SceneObject& g = world.createObject("Gun");
    g.transform().setPosition(at);
    g.transform().setForward(forward);
    Weapon& w = g.addComponent<Weapon>();
    w.type = WeaponType::Raycast;
    w.playerWeapon = false;
    w.power = power;
    w.accuracy = 100;
    w.accuracyDropPerShot = 0;
    w.infiniteAmmo = true;
    w.recoil = false;
    w.makeMuzzleEffects = false;
    w.makeHitEffects = false;
    // Runs after the defaults above, so it can override any of them, and before the frame in which
    // the weapon first runs. That frame also moves on everything else already in the world.
    if (configure) configure(w);
    tw.frames(1);
    // Set after the frame, so the first shot starts at full accuracy even if configure chose a
    // lower value.
    w.currentAccuracy = 100;
    return w;
  }

  int kills() const { return level->currentZombie; }
};

}  // namespace rw::test
