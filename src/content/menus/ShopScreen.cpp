#include "content/menus/ShopScreen.h"

#include "content/menus/MenuBuilder.h"
#include "menus/PanelDeactive.h"
#include "menus/WeaponShop.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw::content {
namespace {

// The gun buttons' names, in catalogue order (also the field names).
constexpr const char* kGunNames[8] = {"MP5", "AK47", "ShotGun", "M4", "ScarL", "RailGun", "BeamGun", "FlamGun"};
constexpr const char* kGunLabels[8] = {"MP5", "AK-47", "Shotgun", "M4", "SCAR-L", "Rail gun", "Beam gun", "Flamer"};

// Property bars by picture index (catalogue order), in slider units.
constexpr float kDamage[8] = {0.30f, 0.45f, 0.80f, 0.50f, 0.60f, 0.90f, 0.70f, 0.65f};
constexpr float kFireRate[8] = {0.80f, 0.70f, 0.25f, 0.75f, 0.65f, 0.20f, 0.90f, 0.95f};
constexpr float kReloadTime[8] = {0.30f, 0.40f, 0.70f, 0.40f, 0.45f, 0.80f, 0.50f, 0.60f};
constexpr float kSpread[8] = {0.40f, 0.45f, 0.90f, 0.35f, 0.30f, 0.05f, 0.10f, 0.60f};
constexpr float kAccuracy[8] = {0.60f, 0.65f, 0.30f, 0.75f, 0.80f, 0.95f, 0.85f, 0.40f};

using LockAction = void (WeaponShop::*)();
constexpr LockAction kPurchases[7] = {&WeaponShop::LockAK47,    &WeaponShop::LockShotGun, &WeaponShop::LockM4,
                                      &WeaponShop::LockScarL,   &WeaponShop::LockRailGun, &WeaponShop::LockBeamGun,
                                      &WeaponShop::LockFlameGun};

}  // namespace

void buildShopScreen(MenuBuilder& ui, Transform* panel, WeaponShop& shop, const std::string& prefix) {
  Ref<Button>* gunFields[8] = {&shop.MP5, &shop.AK47, &shop.ShotGun, &shop.M4,
                               &shop.ScarL, &shop.RailGun, &shop.BeamGun, &shop.FlamGun};

  // Pictures and the price line.
  for (int i = 0; i < 8; ++i) {
    SceneObject& picture = ui.image(prefix + kGunNames[i] + "Picture", panel, std::string("gun_") + kGunNames[i],
                                    {280, 120}, {360, 180})
                               .sceneObject();
    shop.GunsImage.emplace_back(picture);
  }
  Text& price = ui.text(prefix + "PriceText", panel, "", {280, -10}, 26);
  price.sceneObject().setActive(false);
  shop.WeaponPriceText = price;

  // Property bars: damage, fire rate, reload time, bullet spread, accuracy.
  const char* barNames[5] = {"DamageBar", "FireRateBar", "ReloadTimeBar", "SpreadBar", "AccuracyBar"};
  const char* barLabels[5] = {"Damage", "Fire rate", "Reload", "Spread", "Accuracy"};
  for (int b = 0; b < 5; ++b) {
    const float y = -70.0f - 36.0f * float(b);
    ui.text(prefix + barNames[b] + "Label", panel, barLabels[b], {140, y}, 18);
    shop.PropertiesBar.emplace_back(ui.slider(prefix + barNames[b], panel, {330, y}));
  }
  shop.Damage.assign(std::begin(kDamage), std::end(kDamage));
  shop.FireRate.assign(std::begin(kFireRate), std::end(kFireRate));
  shop.ReloadTime.assign(std::begin(kReloadTime), std::end(kReloadTime));
  shop.BuletSpread.assign(std::begin(kSpread), std::end(kSpread));
  shop.Accuracy.assign(std::begin(kAccuracy), std::end(kAccuracy));
  shop.WeaponPrice.assign(std::begin(kShopPrices), std::end(kShopPrices));
  shop.currentgun = 0;

  // Gun buttons select an owned gun; the lock overlay on a locked one shows
  // its picture and price, and the purchase button under the price buys it.
  for (int i = 0; i < 8; ++i) {
    const Vec2 at{-460.0f + 130.0f * float(i % 4), 200.0f - 90.0f * float(i / 4)};
    const int code = i + 1;
    Button& gun = ui.button(prefix + kGunNames[i], panel, kGunLabels[i], at,
                            {call(shop, [i](WeaponShop& s) { s.EnableGunsImage(i); }),
                             call(shop, [code](WeaponShop& s) { s._WeaponSelection(code); })},
                            {120, 70});
    *gunFields[i] = gun;
    if (i == 0) continue;
    const int k = i - 1;
    Button& lock = ui.button(prefix + kGunNames[i] + "Lock", panel, std::string(kGunLabels[i]) + "\nLocked", at,
                             {call(shop, [i](WeaponShop& s) { s.EnableGunsImage(i); }),
                              call(shop, [k](WeaponShop& s) { s.GunsPrice(k); })},
                             {120, 70});
    // Opaque, so the gun's own button beneath does not show through.
    lock.sceneObject().getComponent<Image>()->color = {0.1f, 0.1f, 0.12f, 1};
    shop.WeaponLock.emplace_back(lock);
    Button& buy = ui.button(prefix + "Buy" + kGunNames[i], panel, "Buy", {280, -250},
                            {call(shop, [k](WeaponShop& s) { (s.*kPurchases[k])(); })}, {200, 60});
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
