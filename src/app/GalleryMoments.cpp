// The gallery's moments, one row each (see Gallery.h). Add a row for what
// you want people to see; keep its setup short and build the scene with the
// game's own builders.
#include "app/Gallery.h"
#include "app/GalleryStages.h"
#include "app/GameSession.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace rw {
namespace {

void yard(GalleryStage& stage, YardOptions::Time time, const CameraShot& shot, int zombies) {
  YardOptions options;
  options.time = time;
  buildYard(stage.world(), options);
  placeStandIns(stage.world(), zombies, {0, 0, 7}, 1.6f);
  placeCamera(stage.world(), shot.position, shot.target, shot.fieldOfView);
}

void missionLevel(GalleryStage& stage, int level) {
  stage.game().store().setString("Mode", "MissionMode");
  stage.game().store().setInt("level", level);
  stage.loadScene("2");
}

}  // namespace

const std::vector<GalleryMoment>& galleryMoments() {
  static const std::vector<GalleryMoment> moments = {
      {"yard-afternoon", "the renderer's yard in the afternoon: textures, sun, sky, fog, a crowd of stand-ins",
       [](GalleryStage& s) { yard(s, YardOptions::Time::Afternoon, {{3.5f, 1.9f, -3}, {-0.5f, 1.1f, 8}}, 12); }},
      {"yard-dusk", "the yard at dusk, its two spot lights on",
       [](GalleryStage& s) { yard(s, YardOptions::Time::Dusk, {{-6, 2.4f, -8}, {1, 1, 7}}, 9); }},
      {"yard-night", "the yard at night under the moon, lit by its lamps",
       [](GalleryStage& s) { yard(s, YardOptions::Time::Night, {{3, 1.8f, -6}, {-1, 1.2f, 8}}, 9); }},
      {"main-menu", "the main menu", [](GalleryStage& s) { s.loadScene("MainMenu"); }, 20},
      {"level-1", "Mission level 1, its first second", [](GalleryStage& s) { missionLevel(s, 1); }, 60},
  };
  return moments;
}

}  // namespace rw
