// Every gun in the player's hands, read back from a hidden window: each one
// is drawn where a player expects it (low on the right), and no two guns
// show the same outline. The pictures go to /tmp for a look.
#include <set>

#include "GunStage.h"
#include "content/art/GunModels.h"
#include "platform/desktop/PngWriter.h"

namespace rw {
namespace {

using HeldGunsLookTest = GunStage;

// Every gun's art: the catalogue's rows, and the launcher (while no row
// names it) and the grenade held on their own.
std::vector<content::GunRow> everyArt() {
  std::vector<content::GunRow> rows = content::gunCatalogue();
  for (auto [name, art] : {std::pair{"Launcher", &content::launcherArt}, std::pair{"Grenade", &content::grenadeArt}}) {
    bool inCatalogue = false;
    for (const content::GunRow& row : content::gunCatalogue()) inCatalogue = inCatalogue || row.model == art;
    if (inCatalogue) continue;
    content::GunRow extra = rows.front();
    extra.name = name;
    extra.model = art;
    rows.push_back(extra);
  }
  return rows;
}

// Is the pixel the gun rather than the yard? The yard is lit, flat and
// greyish; the gun is darker than the wall behind it.
bool isYard(const RgbaImage& empty, const RgbaImage& held, std::size_t i) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d += std::abs(int(empty.pixels[i * 4 + c]) - int(held.pixels[i * 4 + c]));
  return d < 12;
}

TEST_F(HeldGunsLookTest, EveryGunIsDrawnLowOnTheRightWithAnOutlineOfItsOwn) {
  const RgbaImage empty = probe_->capture(2);
  std::set<std::vector<bool>> outlines;
  for (const content::GunRow& gun : everyArt()) {
    SCOPED_TRACE(gun.name);
    GunViewModel& view = hold(gun);
    const RgbaImage image = probe_->capture(20);  // raised into view
    PngWriter::write(image, std::string("/tmp/rotwave-held-") + gun.name + ".png");
    // A coarse outline: which cells of a 32 x 18 grid the gun covers.
    std::vector<bool> outline;
    int right = 0, left = 0;
    for (int cy = 0; cy < 18; ++cy)
      for (int cx = 0; cx < 32; ++cx) {
        int covered = 0;
        for (int y = cy * 20; y < cy * 20 + 20; y += 4)
          for (int x = cx * 20; x < cx * 20 + 20; x += 4)
            covered += !isYard(empty, image, std::size_t(y) * 640 + std::size_t(x));
        const bool on = covered > 12;
        outline.push_back(on);
        if (on) (cx >= 16 ? right : left)++;
      }
    EXPECT_GT(right, 6) << "the gun covers too little of the right half";
    EXPECT_GT(right, left) << "the gun should sit on the right";
    EXPECT_TRUE(outlines.insert(outline).second) << "another gun has the same outline";
    world_.destroy(view.sceneObject());
    probe_->advance(1);
  }
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

// Seen from its right side, a gun's model reaches from its stock to its
// muzzle: the muzzle the effects start from is at the model's front end.
TEST_F(HeldGunsLookTest, SeenFromTheSideEachModelEndsAtItsMuzzle) {
  for (const content::GunRow& gun : everyArt()) {
    if (std::string(gun.name) == "Grenade") continue;  // a grenade has no muzzle
    SCOPED_TRACE(gun.name);
    SceneObject& stand = world_.createObject("Stand");
    stand.transform().setPosition({-0.05f, 1.6f, 1.0f});
    stand.transform().setEulerAngles({0, -90, 0});  // the muzzle to the left, its right side to the eye
    content::showGunModel(stand, gun);
    const RgbaImage image = probe_->capture(2);
    PngWriter::write(image, std::string("/tmp/rotwave-side-") + gun.name + ".png");
    float front = 1e9f;
    for (const RigidModelPart& part : gun.model().model->parts)
      if (part.bone == kGunBone) front = std::min(front, -(part.mesh->boundsMax.z));
    EXPECT_NEAR(-front, gun.model().muzzle.z, 0.03f);
    world_.destroy(stand);
    probe_->advance(1);
  }
}

}  // namespace
}  // namespace rw
