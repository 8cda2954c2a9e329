#pragma once
// The weapon shop screen, shared by the main shop (ShopMenu) and the armory
// (WeaponSelection), read from the gun catalogue: gun buttons, lock overlays
// that show a price, purchase buttons, pictures, property bars and the
// not-enough-cash message. Object names start with `prefix` ("" for the
// shop, "Armory" for the armory).
#include <string>

#include "platform/core/Math.h"

namespace rw {
class Transform;
class WeaponShop;
namespace content {

class MenuBuilder;

void buildShopScreen(MenuBuilder& ui, Transform* panel, WeaponShop& shop, const std::string& prefix);

// Where the shop's gun button `i` (in shop order) stands on its panel; the
// main shop's selected-gun badges sit just above.
Vec2 shopGunButtonPosition(int i);

}  // namespace content
}  // namespace rw
