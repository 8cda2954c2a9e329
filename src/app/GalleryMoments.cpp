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

// A level seen from a fixed place rather than through the player's eyes,
// by a player who has seen the tutorial.
void missionLevelFrom(GalleryStage& stage, int level, const CameraShot& shot) {
  stage.game().store().setString("NextLevel1", "Click");
  stage.game().store().setString("NextLevel2", "Click");
  missionLevel(stage, level);
  stage.holdCamera(shot);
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
      {"level-15-roofs", "Mission level 15: a roof with its ladder in a near corner, barrels and crates",
       [](GalleryStage& s) { missionLevelFrom(s, 15, {{-8, 2.6f, -14}, {-19, 1.6f, -23.5f}, 65}); }, 60},
      {"level-14-docks", "Mission level 14: the loading docks by the near wall and their edge climbs",
       [](GalleryStage& s) { missionLevelFrom(s, 14, {{0, 2.2f, -17}, {-4, 0.8f, -26}, 70}); }, 60},
      {"sandbox", "the sandbox: the tower's ladder, the ledge, the searchlight, the board and the range",
       [](GalleryStage& s) {
         s.loadScene("Sandbox");
         s.holdCamera({{4, 3.5f, -12}, {-2, 2, 12}, 70});
       },
       60},
      {"level-20-props", "Mission level 20 from its near wall: cover, barricades, fuel barrels, crates, mines",
       [](GalleryStage& s) { missionLevelFrom(s, 20, {{0, 4.5f, -28}, {0, 0, 4}, 70}); }, 60},
  };
  return moments;
}

}  // namespace rw
