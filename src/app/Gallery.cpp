/*
 * Renders chosen moments of the game to PNG files, one after another. The arguments are checked in
 * full before the first picture, so a misspelt name costs no rendering. Each moment then gets its
 * own store, game and probe: its setup builds the scene, the probe plays the frames and takes the
 * picture, and everything is taken down again before the next one starts.
 */
#include "app/Gallery.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "app/GameSession.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/World.h"
#include "platform/desktop/FrameProbe.h"
#include "platform/render/Camera.h"

namespace rw {
namespace {

// Puts the main camera where the shot says once every LateUpdate has run.
class ShotHolder final : public FrameSystem {
 public:
  explicit ShotHolder(CameraShot shot) : shot_(shot) {}
  int order() const override { return 900; }
  void afterLateUpdate(World& world) override {
    Camera* camera = Camera::main(world);
    if (!camera) return;
    camera->transform().setPosition(shot_.position);
    // The direction is the difference of two points, so a shot's target must not equal its
    // position.
    camera->transform().setForward(shot_.target - shot_.position);
    camera->fieldOfView = shot_.fieldOfView;
  }

 private:
  CameraShot shot_;
};

// Clears the store, the two databases named after it and SQLite's side files. Some of them may not
// exist, so errors are dropped.
void removeStore(const std::string& path) {
  for (const char* suffix : {"", ".services.db", ".analytics.db", "-journal", "-wal", "-shm"}) {
    std::error_code ec;
    std::filesystem::remove(path + suffix, ec);
  }
}

}  // namespace

World& GalleryStage::world() { return game_.world(); }

bool GalleryStage::loadScene(const std::string& name) { return game_.loadStartScene(name); }

int runGallery(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help") {
    (args.empty() ? err : out) << "usage: rotwave gallery DIR [--size WIDTHxHEIGHT] [NAME...]\n\nmoments:\n";
    for (const GalleryMoment& m : galleryMoments()) (args.empty() ? err : out) << "  " << m.name << "  " << m.what << "\n";
    return args.empty() ? 2 : 0;
  }
  const std::filesystem::path folder = args[0];
  std::vector<const GalleryMoment*> chosen;
  int width = 1280, height = 720;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--size" && i + 1 < args.size()) {
      if (std::sscanf(args[++i].c_str(), "%dx%d", &width, &height) != 2 || width < 16 || height < 16 || width > 8192 ||
          height > 8192) {
        err << "rotwave gallery: --size wants WIDTHxHEIGHT, such as 640x360\n";
        return 2;
      }
      continue;
    }
    const GalleryMoment* found = nullptr;
    // The pointers kept in `chosen` point into the table itself, so galleryMoments() must go on
    // returning a reference to one lasting vector; a copy would leave them dangling.
    for (const GalleryMoment& m : galleryMoments())
      if (m.name == args[i]) found = &m;
    if (!found) {
      err << "rotwave gallery: no moment named " << args[i] << "\n";
      return 2;
    }
    chosen.push_back(found);
  }
  if (chosen.empty())
    for (const GalleryMoment& m : galleryMoments()) chosen.push_back(&m);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    err << "rotwave gallery: cannot make " << folder.string() << ": " << ec.message() << "\n";
    return 1;
  }

  int failed = 0;
  int index = 0;
  for (const GalleryMoment* m : chosen) {
    const auto started = std::chrono::steady_clock::now();
    // The process id keeps galleries running side by side apart, and the index keeps the moments
    // apart: process 4711 uses rotwave-gallery-4711-0.db, then -1.db.
    const std::string store =
        (std::filesystem::temp_directory_path() / ("rotwave-gallery-" + std::to_string(::getpid()) + "-" + std::to_string(index++) + ".db")).string();
    removeStore(store);
    {
      Options options;
      options.storePath = store;
      options.offline = true;
      // Locals go in reverse order, so the probe is closed before the game whose world it was
      // opened on, and both are gone when the store's files are removed below.
      GameSession game(options);
      std::string error;
      std::unique_ptr<FrameProbe> probe = FrameProbe::open(game.world(), error, width, height);
      if (!probe) {
        err << "rotwave gallery: cannot open a display: " << error << "\n";
        removeStore(store);
        return 1;
      }
      GalleryStage stage(game);
      m->setup(stage);
      // This has to follow setup(), which is where a moment calls holdCamera(). A moment that
      // never does keeps the game's own camera.
      if (stage.shot()) game.world().provide(std::make_unique<ShotHolder>(*stage.shot()));
      const RgbaImage image = probe->capture(std::max(m->frames, 1));
      const std::string path = (folder / (m->name + ".png")).string();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      if (PngWriter::write(image, path)) {
        out << path << "  " << m->what << "  (" << int(seconds * 1000) << " ms)\n";
      } else {
        err << "rotwave gallery: cannot write " << path << "\n";
        // One unwritable picture does not stop the others; it only turns the exit code into 1.
        ++failed;
      }
    }
    removeStore(store);
  }
  return failed ? 1 : 0;
}

}  // namespace rw
