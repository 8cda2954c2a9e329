#include "content/menus/ShopScreen.h"

#include <iterator>
#include <vector>

#include "content/MenuBuilder.h"
#include "content/guns/GunCatalogue.h"
#include "menus/PanelDeactive.h"
#include "menus/WeaponShop.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw::content {

namespace {

struct PropertyBar {
  const char* name;
  const char* label;
  float ShopBars::*value;
  std::vector<float> WeaponShop::*column;
};
// The five property bars, top to bottom, in the order the shop sets them.
constexpr PropertyBar kBars[] = {
    {"DamageBar", "Damage", &ShopBars::damage, &WeaponShop::Damage},
    {"FireRateBar", "Fire rate", &ShopBars::fireRate, &WeaponShop::FireRate},
    {"ReloadTimeBar", "Reload", &ShopBars::reloadTime, &WeaponShop::ReloadTime},
    {"SpreadBar", "Spread", &ShopBars::spread, &WeaponShop::BuletSpread},
    {"AccuracyBar", "Accuracy", &ShopBars::accuracy, &WeaponShop::Accuracy},
};

}  // namespace

Vec2 shopGunButtonPosition(int i) { return {-460.0f + 130.0f * float(i % 4), 200.0f - 90.0f * float(i / 4)}; }

void buildShopScreen(MenuBuilder& ui, Transform* panel, WeaponShop& shop, const std::string& prefix) {
  const std::vector<const GunRow*> guns = shopGuns();

  // Pictures and the price line.
  for (const GunRow* gun : guns) {
    const std::string name = gun->name;
    shop.GunsImage.emplace_back(ui.image(prefix + name + "Picture", panel, "gun_" + name, {280, 120}, {360, 180})
                                    .sceneObject());
  }
  Text& price = ui.text(prefix + "PriceText", panel, "", {280, -10}, 26);
  price.sceneObject().setActive(false);
  shop.WeaponPriceText = price;

  // Property bars: the bar, its label, and each gun's value by picture index.
  for (std::size_t b = 0; b < std::size(kBars); ++b) {
    const float y = -70.0f - 36.0f * float(b);
    ui.text(prefix + kBars[b].name + "Label", panel, kBars[b].label, {140, y}, 18);
    shop.PropertiesBar.emplace_back(ui.slider(prefix + kBars[b].name, panel, {330, y}));
    for (const GunRow* gun : guns) (shop.*kBars[b].column).push_back(gun->shop->bars.*kBars[b].value);
  }
  for (std::size_t i = 1; i < guns.size(); ++i) shop.WeaponPrice.push_back(guns[i]->shop->price);
  shop.currentgun = 0;

  // Gun buttons select an owned gun; the lock overlay on a locked one shows
  // its picture and price, and the purchase button under the price buys it.
  for (int i = 0; i < static_cast<int>(guns.size()); ++i) {
    const GunRow& gun = *guns[static_cast<std::size_t>(i)];
    const std::string name = gun.name;
    const Vec2 at = shopGunButtonPosition(i);
    const int code = i + 1;
    Button& button = ui.button(prefix + name, panel, gun.label, at,
                               {call(shop, [i](WeaponShop& s) { s.EnableGunsImage(i); }),
                                call(shop, [code](WeaponShop& s) { s._WeaponSelection(code); })},
                               {120, 70});
    if (gun.shop->button) shop.*gun.shop->button = button;
    shop.Guns.push_back({button, gun.ownershipKey, familyName(gun.family), slotKey(gun.family), gun.slot});
    if (i == 0) continue;  // always owned
    const int k = i - 1;
    Button& lock = ui.button(prefix + name + "Lock", panel, std::string(gun.label) + "\nLocked", at,
                             {call(shop, [i](WeaponShop& s) { s.EnableGunsImage(i); }),
                              call(shop, [k](WeaponShop& s) { s.GunsPrice(k); })},
                             {120, 70});
    // Opaque, so the gun's own button beneath does not show through.
    lock.sceneObject().getComponent<Image>()->color = {0.1f, 0.1f, 0.12f, 1};
    shop.WeaponLock.emplace_back(lock);
    Button& buy = ui.button(prefix + "Buy" + name, panel, "Buy", {280, -285},
                            {call(shop, [k](WeaponShop& s) { s.purchase(k); })}, {200, 60});
    shop.Purchase.emplace_back(buy);
  }

  // The message when the cash does not cover a price; its button hides it.
  SceneObject& notEnough = ui.panel(prefix + "NotEnoughCash", panel, false, {480, 200}, {0.3f, 0.05f, 0.05f, 0.95f});
  ui.text(prefix + "NotEnoughCashText", &notEnough.transform(), "Not enough cash", {0, 40}, 30);
  auto& hide = notEnough.addComponent<PanelDeactive>();
  ui.button(prefix + "NotEnoughCashOk", &notEnough.transform(), "OK", {0, -50},
            {call(hide, [](PanelDeactive& p) { p.Exit(); })}, {140, 50});
  shop.NotEnoughCash = notEnough;
}

}  // namespace rw::content
