#include "content/guns/ShowroomGuns.h"

namespace rw::content {

const std::vector<ShowroomGun>& showroomGuns() {
  // name, price, fill, power, range, magazine, reload, trainer entry, model
  static const std::vector<ShowroomGun> guns = {
      {"Pistol", 0, 0.25f, 25, 30, 40, 90, 0, "Pistol"},      //
      {"Uzi", 150, 0.35f, 35, 35, 60, 80, 1, "MP5"},          //
      {"Shotgun", 250, 0.6f, 75, 20, 25, 45, 2, "ShotGun"},   //
      {"AK47", 400, 0.55f, 55, 60, 50, 60, 4, "AK47"},        //
      {"M4", 300, 0.5f, 50, 65, 55, 70, 6, "M4"},             // the trainer's gun-buying step
      {"Sniper", 500, 0.9f, 95, 100, 15, 30, 3, nullptr},     // the trainer's sniper step
      {"Minigun", 900, 0.8f, 70, 50, 100, 7.5f, 5, nullptr},  //
  };
  return guns;
}

}  // namespace rw::content
