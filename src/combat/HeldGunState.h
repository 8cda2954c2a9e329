#pragma once
// What the view model reads off the gun in hand each frame: the state its
// firing code already keeps (shots fired, a reload under way, a beam
// burning, its heat), never the controls, so the player, the bot and a
// script all see the same hands. Either kind of player gun: the game's own
// Weapon or the framework's FrameworkWeapon.
#include "platform/core/Math.h"

namespace rw {

class SceneObject;

struct HeldGunState {
  bool found = false;         // the object carries a gun
  int shots = 0;              // shots fired over the gun's life (each one kicks)
  float reload = -1;          // 0..1 through a reload under way; -1: none
  float reloadSeconds = 0;    // how long the gun's reload takes
  bool burning = false;       // its beam or flame is on this frame
  bool overheated = false;    // its beam is locked out, cooling
  float heat = 0;             // 0..1: the beam's heat or the warm-up's charge
  bool kicksItself = false;   // its firing code pushes its own model back
  Vec3 kickOffset{0};         // that push: the model's place and turn from the gun's
  Quat kickTurn{1, 0, 0, 0};
  int rounds = -1;            // rounds in the magazine; -1: not counted (beams)
  bool ownEffects = false;    // its firing code spawns its own muzzle flash and shells

  static HeldGunState of(const SceneObject& gun);
};

}  // namespace rw
