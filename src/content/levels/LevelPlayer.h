#pragma once
// The level's player: one body that both control sets share, the "Assault"
// set (the framework camera with the arsenal, its guns from the gun
// catalogue, and the hand grenade) and the "Exective" set (the game's own
// guns under a camera of their own, held off until chosen), which walks the
// body with the game's own player controller instead of the framework's
// mover.
namespace rw {
class Camera;
class CameraRig;
class FrameworkWeapon;
class PlayerBody;
class SceneObject;
class playercontroller;
class Vibration;
class World;
}  // namespace rw

namespace rw::content {

struct PlayerParts {
  PlayerBody* body = nullptr;
  SceneObject* object = nullptr;
  CameraRig* rig = nullptr;  // the "Assault" set's
  Camera* harrowCamera = nullptr;
  SceneObject* kestrel = nullptr;  // root of the "Exective" set
  FrameworkWeapon* grenades = nullptr;
  playercontroller* walker = nullptr;  // the "Exective" set's; off while the other set walks
  Vibration* shake = nullptr;  // what blasts shake, and the cameras follow
};

PlayerParts buildPlayer(World& world);

}  // namespace rw::content
