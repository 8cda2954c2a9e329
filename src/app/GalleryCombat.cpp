/*
 * Sets up the gallery's combat pictures by scripting the game instead of playing it. A setup fills
 * the store and loads a level, or builds the night yard, then leaves a FrameSteps component behind
 * that presses the trigger, sets off the blast or places the zombie while the frames are played.
 * The steps are counted back from `frames`, so that number must match the frames the moment really
 * plays.
 */
#include "app/GalleryCombat.h"

#include <functional>
#include <string>

#include "app/GalleryStages.h"
#include "app/GameSession.h"
#include "content/combat/CombatEffects.h"
#include "content/combat/ZombieTemplate.h"
#include "content/guns/GunCatalogue.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/Physics.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/HitZone.h"
#include "platform/store/ProgressStore.h"

namespace rw {

namespace {

// Runs its steps at the frames they name, counted from its first frame.
class FrameSteps final : public Component {
 public:
  struct Step {
    int frame;
    std::function<void(World&)> act;
  };
  std::vector<Step> steps;
  // The count goes up first, so the first update is frame 1 and a step for frame 0 never runs.
  // Steps of one frame run in the order they were added, and a step must not add to `steps`, which
  // is being walked here.
  void update() override {
    ++frame_;
    for (const Step& s : steps)
      if (s.frame == frame_) s.act(world());
  }

 private:
  int frame_ = 0;
};

FrameSteps& stepsIn(World& world) { return world.createObject("GallerySteps").addComponent<FrameSteps>(); }

// What the trigger is set to in one frame's update holds from the next frame's input on.
void trigger(FrameSteps& steps, int from, int to) {
  steps.steps.push_back({from - 1, [](World& w) { TouchInput::of(w).setButton("Fire1", true); }});
  steps.steps.push_back({to, [](World& w) { TouchInput::of(w).setButton("Fire1", false); }});
}

// The store is filled before the scene is loaded, so that the level finds mode, gun and slot in
// place when it starts.
void inLevel(GalleryStage& stage, const content::GunRow& gun) {
  ProgressStore& store = stage.game().store();
  store.setString("Mode", "MissionMode");
  store.setInt("level", 2);  // past the first level's tutorial prompts
  store.setString("Weapons", content::familyName(gun.family));
  store.setInt(content::slotKey(gun.family), gun.slot);
  store.setString("NextLevel1", "Click");  // the tutorial's prompts seen
  store.setString("NextLevel2", "Click");
  stage.loadScene("2");
}

}  // namespace

void gunMoment(GalleryStage& stage, const content::GunRow& gun, bool firing, int frames) {
  inLevel(stage, gun);
  if (!firing) return;
  const bool beam = std::holds_alternative<content::BeamFiring>(gun.firing);
  // With 30 frames a beam is switched on in update 19 and burns from 20, while another gun is
  // triggered in 28 and fires from 29. The release at 31 lies past the picture, so the trigger is
  // still held in it.
  trigger(stepsIn(stage.world()), beam ? frames - 10 : frames - 1, frames + 1);
}

void blastMoment(GalleryStage& stage, int frames) {
  YardOptions options;
  options.time = YardOptions::Time::Night;
  buildYard(stage.world(), options);
  placeCamera(stage.world(), {-1, 1.7f, -6}, {0, 1.4f, 4});
  // With 30 frames the blast starts in update 21, nine frames before the picture.
  stepsIn(stage.world()).steps.push_back({frames - 9, [](World& w) {
    content::explosionEffectTemplate().instantiate(w, {-0.5f, 0.3f, 2}, math::identity());
  }});
}

void headShotMoment(GalleryStage& stage, int frames) {
  for (const content::GunRow& gun : content::gunCatalogue())
    if (std::string(gun.name) == "ScarL") inLevel(stage, gun);
  FrameSteps& steps = stepsIn(stage.world());
  // A weak zombie five metres ahead, the player's sights on its head.
  steps.steps.push_back({2, [](World& w) {
    SceneObject* player = w.findWithTag("Player");
    if (!player) return;
    const Vec3 at = player->transform().position() + player->transform().forward() * 5.0f;
    content::ZombieOptions weak;
    weak.hitPoints = 10;
    SceneObject& z = content::zombieTemplate(weak).instantiate(w, at, math::lookRotation(-player->transform().forward()));
    Physics::syncTransforms(w);
    for (HitZone* zone : z.getComponentsInChildren<HitZone>())
      if (zone->isHead())
        for (CameraRig* rig : player->getComponentsInChildren<CameraRig>()) {
          const Vec3 eye = rig->transform().position(), head = zone->transform().position();
          // Height difference over level distance gives the angle: an eye at 1.7 m and a head at
          // 1.5 m, 5 m away, give about -2.3 degrees. Only the pitch is set, as the zombie was
          // placed straight ahead.
          rig->pitch = glm::degrees(std::atan2(head.y - eye.y, glm::length(Vec2(head.x - eye.x, head.z - eye.z))));
        }
  }});
  // With 30 frames the trigger is pressed in update 26 and released in 29. `frames` must be large
  // enough for the press to come after the zombie's step 2.
  trigger(steps, frames - 3, frames - 1);
}

}  // namespace rw
