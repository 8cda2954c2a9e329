#pragma once
// What a round does to what it meets, as the player sees and hears it:
//  - on a surface, its dust, sparks or splinters and its sound, chosen by the
//    struck object's tag, and a bullet hole from the surface's pool where
//    the gun does not place its own;
//  - on a zombie, blood sprayed back out of the wound, a wound left on the
//    limb it came through, and a splash on the wall behind.
// It hears every report of the player's rounds (ShotReports); a beam's
// frames leave nothing here (the beam glows where it burns). A limb taken
// off (FeedbackHooks::limbHit) gushes and leaves a pool under it.
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class BulletHolePool;
class SceneObject;
struct PhysicsHit;
struct ShotReport;

class ShotImpacts final : public Component {
 public:
  struct Surface {
    std::string tag;       // the struck object's tag ("" for the fallback)
    SpawnTemplate effect;  // spawned standing on the surface
    AudioClip sound;
    std::string holePool;  // the pool object its holes come from; "" for none
  };
  std::vector<Surface> surfaces;
  Surface fallback;
  // Tags that never keep a hole (bodies, the living).
  std::vector<std::string> noHoles{"Flesh", "Enemy", "Player"};

  SpawnTemplate blood;      // sprayed along its up axis, out of the wound
  SpawnTemplate gush;       // out of the stump of a limb taken off
  Material wound;           // the decal left on the limb
  Material splash;          // ... and on the wall behind
  float woundSize = 0.1f;
  float splashSize = 0.45f;
  float splashReach = 2.5f;  // how far behind the zombie a splash can land
  int maxMarks = 48;         // wounds and splashes kept at once, the oldest go first
  int soundsPerFrame = 2;    // a shotgun's pellets ring as one blast, not eight
  std::uint32_t splashMask = ~((1u << 2) | (1u << 13) | (1u << 11));  // walls and ground, not bodies

  int impacts() const { return impacts_; }
  int bleeds() const { return bleeds_; }

  void start() override;

 private:
  void onShot(const ShotReport& shot);
  void hitSurface(const ShotReport& shot);
  void hitZombie(const ShotReport& shot);
  void limbTakenOff(const Vec3& at);
  void splashOn(const PhysicsHit& surface, float size);
  const Surface& surfaceOf(const SceneObject& struck) const;
  BulletHolePool* poolNamed(const std::string& name);
  void keepMark(SceneObject& mark);

  std::vector<std::pair<std::string, Ref<BulletHolePool>>> pools_;
  std::deque<Ref<SceneObject>> marks_;
  std::int64_t soundFrame_ = -1;
  int soundsThisFrame_ = 0;
  int impacts_ = 0;
  int bleeds_ = 0;
};

}  // namespace rw
