// The gallery's moments, one row each (see Gallery.h). Add a row for what
// you want people to see; keep its setup short and build the scene with the
// game's own builders.
#include "app/Gallery.h"
#include "app/GalleryStages.h"
#include "app/GameSession.h"
#include "content/levels/LevelTable.h"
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

// A level as its player first sees it, the tutorial's hints already read.
void playLevel(GalleryStage& stage, const char* mode, int level) {
  ProgressStore& store = stage.game().store();
  store.setString("Mode", mode);
  store.setInt("level", level);
  store.setString("NextLevel1", "Click");
  store.setString("NextLevel2", "Click");
  stage.loadScene("2");
}

// The first frame of every Mission level, and of the Survival arena.
void addLevels(std::vector<GalleryMoment>& moments) {
  for (const content::LevelRow& row : content::missionLevels()) {
    const int n = row.number;
    moments.push_back({"level-" + std::to_string(n),
                       "Mission level " + std::to_string(n) + ": " + content::placeName(row.look.place) + " at " +
                           std::to_string(int(row.look.hour)) + " o'clock, its first frame",
                       [n](GalleryStage& s) { playLevel(s, "MissionMode", n); }, 2});
  }
  moments.push_back({"survival", "the Survival arena, its first frame",
                     [](GalleryStage& s) { playLevel(s, "SurvivalMode", 0); }, 2});
}

}  // namespace

const std::vector<GalleryMoment>& galleryMoments() {
  static const std::vector<GalleryMoment> moments = [] {
    std::vector<GalleryMoment> m = {
        {"yard-afternoon", "the renderer's yard in the afternoon: textures, sun, sky, fog, a crowd of stand-ins",
         [](GalleryStage& s) { yard(s, YardOptions::Time::Afternoon, {{3.5f, 1.9f, -3}, {-0.5f, 1.1f, 8}}, 12); }},
        {"yard-dusk", "the yard at dusk, its two spot lights on",
         [](GalleryStage& s) { yard(s, YardOptions::Time::Dusk, {{-6, 2.4f, -8}, {1, 1, 7}}, 9); }},
        {"yard-night", "the yard at night under the moon, lit by its lamps",
         [](GalleryStage& s) { yard(s, YardOptions::Time::Night, {{3, 1.8f, -6}, {-1, 1.2f, 8}}, 9); }},
        {"main-menu", "the main menu", [](GalleryStage& s) { s.loadScene("MainMenu"); }, 20},
    };
    addLevels(m);
    return m;
  }();
  return moments;
}

}  // namespace rw
