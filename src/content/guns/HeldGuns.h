#pragma once
// The hands that hold a control set's guns: a view model under the set's
// camera that draws the gun in hand from its catalogue row's art, and keeps
// the muzzle and ejection port the game's own guns flash and spit shells
// from.
#include <vector>

namespace rw {
class CameraRig;
class FrameworkWeapon;
class GunViewModel;
class PlayerArsenal;
class SceneObject;
class Transform;
class World;
}  // namespace rw

namespace rw::content {

struct GunRow;

struct HeldSet {
  World& world;
  Transform& camera;
  CameraRig* rig = nullptr;        // it aims the guns
  Transform* body = nullptr;       // it walks them
  PlayerArsenal* arsenal = nullptr;  // which gun is in hand; none: the one active
  FrameworkWeapon* grenades = nullptr;  // thrown by the off hand; held when the arsenal holds it
};

struct HeldGunEntry {
  SceneObject* gun;
  const GunRow* row;
};

GunViewModel& buildViewModel(const HeldSet& set, const std::vector<HeldGunEntry>& guns);

}  // namespace rw::content
