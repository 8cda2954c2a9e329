#pragma once
// The gallery: fixed moments of the game rendered to PNG files, so anyone can
// look at what the renderer, the zombies, the guns and the levels look like
// without playing. `rotwave gallery DIR [--size WxH] [NAME...]`
// (scripts/gallery) renders every moment of the table in GalleryMoments.cpp,
// or the named ones, each in a fresh game with a store of its own, in a
// hidden window (1280x720 unless --size says otherwise).
//
// A moment is a row: a name (the file is DIR/<name>.png), a line saying
// what it shows, a setup that builds the scene (a scene of the game, or a
// small stage), and the frames to play before the picture is taken.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rw {

class GameSession;
class World;

// Where the camera looks from, held there after every frame's LateUpdate
// (whatever the game's own camera does).
struct CameraShot {
  Vec3 position{0};
  Vec3 target{0, 0, 1};
  float fieldOfView = 60;
};

class GalleryStage {
 public:
  explicit GalleryStage(GameSession& game) : game_(game) {}
  GameSession& game() { return game_; }
  World& world();
  // Loads a scene of the game by name (false when there is none).
  bool loadScene(const std::string& name);
  void holdCamera(const CameraShot& shot) { shot_ = shot; }
  const std::optional<CameraShot>& shot() const { return shot_; }

 private:
  GameSession& game_;
  std::optional<CameraShot> shot_;
};

struct GalleryMoment {
  std::string name;
  std::string what;
  std::function<void(GalleryStage&)> setup;
  int frames = 30;  // played at 1/60 s before the picture
};

const std::vector<GalleryMoment>& galleryMoments();

// Renders the moments into `folder` (made if missing). 0 when every picture
// was written; 1 without a display or when a picture failed; 2 for an
// unknown moment name.
int runGallery(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rw
