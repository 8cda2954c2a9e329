#pragma once
// What the player sees of one gun in his hands, and how it moves there: its
// model of rigid parts on the five held bones, the places on it that effects
// start from, where it sits at the hip and when aimed, and how its parts run
// when it fires and reloads. The content fills one per gun from its art;
// GunViewModel plays it.
//
// The gun's frame: its origin is where the right hand grips, +Z along the
// bore, +Y up, +X to the right. Distances are metres, angles degrees.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/RigidModel.h"

namespace rw {

// The held model's bones. The gun bone carries the body; the others ride it
// and move on their own when the gun cycles and reloads.
enum HeldBone : int {
  kGunBone = 0,
  kMagazineBone = 1,  // the magazine, a shell in hand, a power cell, a rocket
  kBoltBone = 2,      // the bolt, slide or pump: runs back on each shot
  kLeftHandBone = 3,  // the off hand and forearm
  kRightHandBone = 4, // the hand on the grip
  kHeldBoneCount = 5,
};

struct HeldGunLook {
  // How it is fed: a magazine (a power cell, a rocket) out and a fresh one
  // in, shells pushed in one by one, or nothing to feed.
  enum class Reload { Magazine, Shells, None };
  // What pulling the trigger does to it: a shot, or a blade's swing.
  enum class Action { Shot, Swing };
  // What each shot throws out of the ejection port.
  enum class Casing { None, Pistol, Rifle, Shotgun };

  RigidModelHandle model;
  std::vector<Material> materials;  // by the model parts' material index
  int glowMaterial = -1;            // the one that glows hotter as a beam heats; -1: none

  Vec3 hip{0.16f, -0.17f, 0.33f};  // the gun's origin from the eye, held low at the hip
  Vec3 aim{0, -0.08f, 0.2f};       // the same aimed: its sights on the middle of the view
  Vec3 restTurn{0, -7, 3};         // how it is turned at the hip: towards the middle, a blade aslant
  Vec3 muzzle{0, 0.04f, 0.45f};    // where flashes and tracers start
  Vec3 ejectionPort{0.02f, 0.05f, 0.08f};
  Vec3 ejectDirection{1, 0.6f, -0.2f};  // which way spent shells fly

  Reload reload = Reload::Magazine;
  Action action = Action::Shot;
  Casing casing = Casing::Rifle;
  Vec3 magazineOut{0, -0.3f, 0.04f};     // the magazine's way out, from home
  Vec3 offHandGrip{0, -0.03f, 0.2f};    // where the off hand holds the gun (its bone is modelled there)
  Vec3 offHandToMagazine{0, -0.1f, -0.1f};  // from there to its hold on the magazine
  bool offHandOnBolt = false;           // the off hand works the pump
  int shellsPerReload = 4;              // pushes of the off hand, for Shells

  // The streak each round draws from the muzzle to where it went.
  Color tracerColor{1, 0.78f, 0.45f, 1};
  float tracerWidth = 0.022f;

  // The kick of each shot for a gun that does not kick its model itself.
  float kickBack = 0.035f;
  float kickPitch = 4;
  float kickReturn = 14;   // per second: how fast the kick dies away
  float boltTravel = 0.03f;   // how far the bolt, slide or pump runs back
  float boltSeconds = 0.07f;  // ... and is home again (a pump takes its time)
};

}  // namespace rw
