#pragma once
// The weapon shop screen, shared by the main shop (ShopMenu) and the armory
// (WeaponSelection): gun buttons, lock overlays that show a price, purchase
// buttons, pictures, property bars and the not-enough-cash message. Object
// names start with `prefix` ("" for the shop, "Armory" for the armory).
#include <string>

namespace rw {
class Transform;
class WeaponShop;
namespace content {

class MenuBuilder;

// Prices of the seven lockable guns, AK47 first.
inline constexpr int kShopPrices[7] = {100, 250, 400, 600, 900, 1200, 1500};

void buildShopScreen(MenuBuilder& ui, Transform* panel, WeaponShop& shop, const std::string& prefix);

}  // namespace content
}  // namespace rw
