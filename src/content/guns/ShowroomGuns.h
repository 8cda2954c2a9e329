#pragma once
// The gun showroom's guns, one row each, in the showroom's order: what
// they cost in "Coins", the figures the showroom shows and which entry of
// the trainer's gun buttons each one is. The trainer menu reads this table:
// a new showroom gun is a new row.
#include <vector>

#include "menus/ShowroomGunFigures.h"

namespace rw::content {

struct ShowroomGun {
  const char* name;  // "Gun<name>" its button, "ShowroomGun<name>" its stage object, "gun_<name>" its picture
  int price;         // "Coins"
  float fill, power, range, magazine, reload;  // the power gauge's fill, then the four percentages
  // Its place in TrainerMainMenu.Guns: the trainer presses entry 6 in the
  // gun-buying step (the gun it asks for is showroom gun 4) and entry 3 in
  // the sniper step (showroom gun 5).
  int trainerEntry;
  // The gun catalogue's row whose model the stage turns; null: none fits,
  // and the stage turns the gun's silhouette.
  const char* model;

  ShowroomGunFigures figures() const { return {name, fill, power, range, magazine, reload}; }
};

const std::vector<ShowroomGun>& showroomGuns();

}  // namespace rw::content
