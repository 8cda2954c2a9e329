#pragma once
// The zombie's body, generated once per process: low-poly part meshes in
// their bones' frames (skin, torn clothes, shoes, eyes), shared by every
// zombie, and a deck of looks made from them from a fixed seed. A look is a
// choice of parts (shirt, sleeves, trousers torn or whole, shoes, hair, a
// missing jaw or arm now and then), a height and build, clothes colours
// from a small palette and a skin tone as the renderer's tint, so a wave
// never looks like copies while its zombies still share meshes and
// materials, and draw as a few instanced batches.
#include <cstdint>
#include <vector>

#include "content/art/ZombieRig.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Material.h"
#include "platform/render/RigidModel.h"

namespace rw::content {

// The renderer's materials of every look, by index.
enum ZombieMaterial : int { kSkin = 0, kShirt = 1, kTrousers = 2, kLeather = 3, kEyes = 4 };

struct ZombieLook {
  Proportions proportions;
  SkeletonHandle skeleton;
  ControllerHandle controller;
  RigidModelHandle model;
  std::vector<Material> materials;  // by ZombieMaterial
  Color tint = Color::white();      // the skin tone
  bool missingJaw = false;
  int missingArm = 0;               // -1 left, 1 right, 0 none
};

// The deck, the same in every run.
const std::vector<ZombieLook>& zombieLooks();
// The look a zombie takes: the deck dealt from `start` in a fixed stride.
const ZombieLook& zombieLook(std::uint32_t draw);

}  // namespace rw::content
