// The two weapon shop screens: locks, the purchase with "TotalCash", the
// selection codes and every difference between the twins.
#include <climits>

#include "MenuFixture.h"
#include "content/MenuBuilder.h"
#include "content/guns/GunCatalogue.h"
#include "content/menus/ShopScreen.h"
#include "menus/ShopMenu.h"
#include "menus/UIManager.h"
#include "menus/WeaponSelection.h"
#include "services/Achievements.h"

namespace rw::test {
namespace {

// Runs the two weapon shop screens through one fixture: build() puts a screen on its own panel,
// the next frame starts it, and the tests then call its price, lock and selection methods and read
// the result from the store, the scene objects and the texts. Checks shared by both screens go
// through onBothScreens, and the others build the screen they need. The store outlives a removed
// screen, so a test that builds more than once must reset the keys the next round depends on. This
// array, locks(), usable() and purchases() share one gun order, so index 2 is the M4 in each.
constexpr const char* kOwnership[7] = {"AK47", "ShotGun", "M4", "ScarL", "RailGun", "BeamGun", "FlameGun"};

class ShopTest : public MenuTest {
 protected:
  // The menu's cash text, and one shop screen on its own panel; the shop
  // starts with the next frame.
  template <class Shop>
  Shop& build() {
    World::BuildScope scope(world());
    SceneObject& root = object("Menu");
    ui = &root.addComponent<UIManager>();
    ui->Refrences.emplace_back(object("Home", &root));
    ui->RewardText = text("TotalCash", &root);
    SceneObject& panel = object("ShopPanel", &root);
    Shop& screen = panel.addComponent<Shop>();
    content::MenuBuilder builder(world());
    content::buildShopScreen(builder, &panel.transform(), screen, "");
    // The branch not taken is discarded for each instantiation, so each may name a field that only
    // its own screen type has. The eight markers start hidden, one for each selection code.
    if constexpr (std::is_same_v<Shop, ShopMenu>) {
      screen.LevelsGuns = objects("Selected", 8, &panel, false);
    } else {
      screen.Equip = button("Equip", &panel);
      // Starts hidden, so that finding it shown later proves that a selection showed it.
      screen.Equip->sceneObject().setActive(false);
    }
    // Kept as the common base type, so that one lambda can drive either screen.
    shop = &screen;
    return screen;
  }
  // Runs `steps` on a fresh shop, then on a fresh armory (`twin` true),
  // each after its first frame.
  template <class Steps>
  void onBothScreens(Steps steps) {
    // The store is not cleared between the two rounds. Steps that leave a gun owned must delete
    // its key, or the armory round starts with the gun already bought.
    for (bool twin : {false, true}) {
      if (twin)
        build<WeaponSelection>();
      else
        build<ShopMenu>();
      tw.frames(1);
      steps(twin);
      removeScreen();
    }
  }
  // Takes the whole "Menu" root with the cash text and the UIManager, not just the shop panel.
  // Until the next build() sets them again, shop and ui must not be used.
  void removeScreen() {
    world().destroy(shop->sceneObject().transform().parent()->sceneObject());
    tw.frames(1);
  }
  std::string locks() const {
    std::string s;
    for (const auto& lock : shop->WeaponLock) s += lock->sceneObject().activeSelf() ? 'L' : '-';
    return s;
  }
  // One digit per gun that has a lock, in the order of kOwnership. The MP5 is left out because it
  // has no ownership key and is usable from the start.
  std::string usable() const {
    std::string s;
    for (const Ref<Button>* b : {&shop->AK47, &shop->ShotGun, &shop->M4, &shop->ScarL, &shop->RailGun,
                                 &shop->BeamGun, &shop->FlamGun})
      s += (*b)->interactable ? '1' : '0';
    return s;
  }
  std::string purchases() const {
    std::string s;
    for (const auto& b : shop->Purchase) s += b->sceneObject().activeSelf() ? '1' : '0';
    return s;
  }
  bool priceShown() const { return shop->WeaponPriceText->sceneObject().activeSelf(); }
  bool notEnoughShown() const { return shop->NotEnoughCash->activeSelf(); }
  UIManager* ui = nullptr;
  WeaponShop* shop = nullptr;
};

TEST_F(ShopTest, FreshShopLocksEverythingAndAppliesTheFirstGun) {
  ShopMenu& s = build<ShopMenu>();
  tw.frames(1);
  EXPECT_EQ(locks(), "LLLLLLL");
  EXPECT_EQ(usable(), "0000000");
  EXPECT_TRUE(s.MP5->interactable);
  // The default of -1 keeps a missing key apart from a stored number. The value 4 is what
  // selection code 1 writes, so a fresh start acts like choosing the first gun.
  EXPECT_EQ(store().getInt("Weapon", -1), 4);
  EXPECT_EQ(store().getString("Weapons"), "Assault");
  EXPECT_EQ(pattern(s.LevelsGuns), "10000000");
  EXPECT_TRUE(tw.log().contains("Selected Gun4"));
  EXPECT_EQ(purchases(), "0000000");
  EXPECT_TRUE(shown(s.GunsImage[0]));
}

TEST_F(ShopTest, EveryCatalogueGunHasItsButtonPictureBarsAndPrice) {
  ShopMenu& s = build<ShopMenu>();
  tw.frames(1);
  const auto guns = content::shopGuns();
  ASSERT_EQ(s.Guns.size(), guns.size());
  for (std::size_t i = 0; i < guns.size(); ++i) {
    const content::GunRow& gun = *guns[i];
    SCOPED_TRACE(gun.name);
    const int picture = static_cast<int>(i);
    ASSERT_TRUE(s.Guns[i].button);
    EXPECT_EQ(s.Guns[i].button->sceneObject().name(), gun.name);
    // The catalogue holds a pointer to a member of the shop, null for a gun without a button field
    // of its own; it may be applied to the screen only after this check.
    if (gun.shop->button) {
      EXPECT_EQ((s.*gun.shop->button).get(), s.Guns[i].button.get()) << "the field of its name";
    }
    EXPECT_EQ(s.Guns[i].ownershipKey, gun.ownershipKey);
    s.EnableGunsImage(picture);
    // One shown picture among hidden ones: for i = 2 of 8 guns the expected pattern is "00100000".
    EXPECT_EQ(pattern(s.GunsImage), std::string(i, '0') + '1' + std::string(guns.size() - i - 1, '0'));
    const content::ShopBars& bars = gun.shop->bars;
    const float expected[] = {bars.damage, bars.fireRate, bars.reloadTime, bars.spread, bars.accuracy};
    for (std::size_t b = 0; b < std::size(expected); ++b) EXPECT_FLOAT_EQ(s.PropertiesBar.at(b)->value(), expected[b]);
    // The first gun has no price. Prices are indexed by locked gun, one behind the pictures, so
    // picture 3 goes with GunsPrice(2).
    if (i == 0) continue;
    s.GunsPrice(picture - 1);
    EXPECT_EQ(s.WeaponPriceText->text, "Price: " + std::to_string(gun.shop->price));
  }
}

TEST_F(ShopTest, SelectionCodesWriteTheirFamilyAndSlot) {
  struct Case {
    int code;
    const char* family;
    const char* key;
    int value;
  };
  // Codes 1 to 5 write the "Weapon" slot with numbers that follow no formula, so they are listed.
  // Codes 6 to 8 write code - 6 into "AssaultWeapon", whose family is spelled "Exective" in the
  // store.
  const Case cases[] = {{1, "Assault", "Weapon", 4},         {2, "Assault", "Weapon", 5},
                        {3, "Assault", "Weapon", 3},         {4, "Assault", "Weapon", 6},
                        {5, "Assault", "Weapon", 15},        {6, "Exective", "AssaultWeapon", 0},
                        {7, "Exective", "AssaultWeapon", 1}, {8, "Exective", "AssaultWeapon", 2}};
  onBothScreens([&](bool twin) {
    for (const Case& c : cases) {
      // No code writes 99, so after the call one slot must hold the new value and the other must
      // still hold 99.
      store().setInt("Weapon", 99);
      store().setInt("AssaultWeapon", 99);
      // Removed for each case, so that its presence afterwards comes from this code alone: in the
      // shop codes 2 and 3 write it, in the armory none does.
      store().deleteKey("FirstGun");
      // Shows a price and its purchase button first; without this the checks below that both are
      // hidden would pass even if the selection hid nothing.
      shop->GunsPrice(2);
      shop->_WeaponSelection(c.code);
      EXPECT_EQ(store().getString("Weapons"), c.family) << c.code;
      EXPECT_EQ(store().getInt(c.key), c.value) << c.code;
      EXPECT_EQ(store().getInt(std::string(c.key) == "Weapon" ? "AssaultWeapon" : "Weapon"), 99)
          << "the other slot stays, code " << c.code;
      EXPECT_EQ(store().hasKey("FirstGun"), !twin && (c.code == 2 || c.code == 3)) << c.code;
      EXPECT_FALSE(priceShown());
      EXPECT_EQ(purchases(), "0000000");
      if (twin) {
        EXPECT_TRUE(shown(static_cast<WeaponSelection*>(shop)->Equip));
      } else {
        std::string expected(8, '0');
        // Code c lights marker c - 1: code 6 gives "00000100".
        expected[static_cast<std::size_t>(c.code - 1)] = '1';
        EXPECT_EQ(pattern(static_cast<ShopMenu*>(shop)->LevelsGuns), expected);
      }
    }
  });
}

TEST_F(ShopTest, CodesOutsideTheCatalogueStoreNothing) {
  WeaponSelection& s = build<WeaponSelection>();
  tw.frames(1);
  // Counted after the first frame, so that keys written by the start of the screen are not taken
  // for keys written by a code.
  const auto before = store().entries().size();
  for (int code : {0, 9, -3}) {
    // Hidden again before each code, or the button shown by the code before would satisfy the
    // check.
    s.Equip->sceneObject().setActive(false);
    s._WeaponSelection(code);
    EXPECT_EQ(store().entries().size(), before);
    EXPECT_TRUE(shown(s.Equip)) << "the armory shows its equip button for any code";
  }
}

TEST_F(ShopTest, PurchaseNeedsTheWholePrice) {
  onBothScreens([&](bool) {
    const int price = lockedGunPrice(2);  // the M4
    store().setInt("TotalCash", price - 1);
    // The shop round ends with the M4 owned, and the store carries that into the armory round.
    // Without this line the gun would count as bought and the shortage would never be reached.
    store().deleteKey("M4");
    shop->LockM4();
    EXPECT_TRUE(notEnoughShown());
    EXPECT_EQ(store().getInt("TotalCash"), price - 1);
    EXPECT_FALSE(store().hasKey("M4"));
    EXPECT_EQ(locks(), "LLLLLLL");
    EXPECT_EQ(ui->RewardText->text, std::to_string(price - 1)) << "refreshed after a failed attempt too";

    // Put away by hand after the failed attempt, so that the check after the purchase tells
    // whether the second attempt showed it again.
    shop->NotEnoughCash->setActive(false);
    store().setInt("TotalCash", price);
    shop->LockM4();
    // The default of -1 proves that a zero was stored: an exact payment leaves the key in place
    // with 0.
    EXPECT_EQ(store().getInt("TotalCash", -1), 0);
    EXPECT_EQ(store().getInt("M4"), 1);
    EXPECT_EQ(locks(), "LL-LLLL");
    EXPECT_EQ(usable(), "0010000");
    EXPECT_FALSE(notEnoughShown());
    EXPECT_EQ(ui->RewardText->text, "0");
  });
}

TEST_F(ShopTest, AnOwnedGunIsNeverPaidForTwice) {
  onBothScreens([&](bool twin) {
    store().setInt("TotalCash", 5000);
    shop->LockShotGun();
    const int after = 5000 - lockedGunPrice(1);
    ASSERT_EQ(store().getInt("TotalCash"), after);
    shop->LockShotGun();
    EXPECT_EQ(store().getInt("TotalCash"), after) << (twin ? "armory" : "shop");
    // With an empty balance a second payment would have to fail, so the message staying hidden
    // shows that ownership is tested before the cash.
    store().setInt("TotalCash", 0);
    shop->LockShotGun();
    EXPECT_FALSE(notEnoughShown()) << "owned: the balance is not asked";
    EXPECT_EQ(store().getInt("ShotGun"), 1);
    // Lets the armory round buy the gun again. Were it still owned, nothing would be paid and the
    // balance would stay at 5000 instead of the expected remainder.
    store().deleteKey("ShotGun");
  });
}

TEST_F(ShopTest, ShopSelectsTheBoughtGunAndReportsItsAchievements) {
  signIn();
  ShopMenu& s = build<ShopMenu>();
  tw.frames(1);
  // Fills the other slot beforehand, to show that selecting the RailGun, which is code 6, writes
  // only "AssaultWeapon".
  store().setInt("Weapon", 6);
  store().setInt("TotalCash", 10000);
  s.LockRailGun();
  EXPECT_EQ(store().getInt("TotalCash"), 10000 - lockedGunPrice(4));
  EXPECT_EQ(store().getInt("RailGun"), 1);
  EXPECT_EQ(store().getInt("AssaultWeapon", -1), 0);
  EXPECT_EQ(store().getString("Weapons"), "Exective");
  EXPECT_EQ(store().getInt("Weapon"), 6);
  EXPECT_EQ(pattern(s.LevelsGuns), "00000100");
  s.LockShotGun();
  s.LockAK47();
  s.LockM4();
  tw.frames(10);
  // Four purchases give exactly two reports. Comparing the whole list also fixes their order and
  // rules out repeats.
  EXPECT_EQ(services().reports(),
            (std::vector<std::string>{GameServiceIds::achievement_zombie_killer,
                                      GameServiceIds::achievement_zombie_hunter_pro}));
  // The AK47 bought just before writes 5 into this slot, so the 6 here comes from the M4 and not
  // from the value set at the top.
  EXPECT_EQ(store().getInt("Weapon"), 6) << "the M4 was selected last";
}

TEST_F(ShopTest, ArmoryPurchaseLeavesTheSelectionAndReportsOtherAchievements) {
  signIn();
  WeaponSelection& s = build<WeaponSelection>();
  tw.frames(1);
  store().setInt("TotalCash", 10000);
  s.LockAK47();
  EXPECT_EQ(store().getInt("AK47"), 1);
  EXPECT_EQ(store().getInt("TotalCash"), 10000 - lockedGunPrice(0));
  // Neither the start of the armory nor the purchase writes a selection, unlike the shop, which
  // does both.
  EXPECT_FALSE(store().hasKey("Weapons"));
  EXPECT_FALSE(store().hasKey("Weapon"));
  s.LockShotGun();
  s.LockRailGun();
  tw.frames(10);
  EXPECT_EQ(services().reports(),
            (std::vector<std::string>{GameServiceIds::achievement_zombie_hunter_pro,
                                      GameServiceIds::achievement_zombie_killer}));
  // Its gun button then applies selection 2.
  ASSERT_TRUE(s.AK47->click());
  EXPECT_EQ(store().getInt("Weapon"), 5);
  EXPECT_EQ(store().getString("Weapons"), "Assault");
}

TEST_F(ShopTest, NoAchievementReportedWhileSignedOut) {
  ShopMenu& s = build<ShopMenu>();
  tw.frames(1);
  // Enough for the gun, so the empty list comes from the missing signIn() and not from a failed
  // purchase.
  store().setInt("TotalCash", 10000);
  s.LockShotGun();
  tw.frames(10);
  EXPECT_TRUE(services().reports().empty());
}

TEST_F(ShopTest, ScarLPricesHideAfterEveryAttemptOnlyInTheArmory) {
  onBothScreens([&](bool twin) {
    store().setInt("TotalCash", 0);
    shop->GunsPrice(3);
    ASSERT_TRUE(priceShown());
    ASSERT_EQ(purchases(), "0001000");
    EXPECT_EQ(shop->WeaponPriceText->text, "Price: " + std::to_string(lockedGunPrice(3)));
    shop->LockScarL();
    EXPECT_TRUE(notEnoughShown());
    EXPECT_EQ(priceShown(), !twin) << (twin ? "armory" : "shop");
    EXPECT_EQ(purchases(), twin ? "0000000" : "0001000");
    // The M4's failed attempt leaves the price on both screens.
    shop->GunsPrice(2);
    shop->LockM4();
    EXPECT_TRUE(priceShown());
  });
}

TEST_F(ShopTest, ArmoryHidesEquipWhileAPriceIsShown) {
  WeaponSelection& s = build<WeaponSelection>();
  tw.frames(1);
  s._WeaponSelection(1);
  ASSERT_TRUE(shown(s.Equip));
  s.GunsPrice(0);
  EXPECT_FALSE(shown(s.Equip));
  // Brings the equip button back, so that the next check tests DisableGunsPrice() itself and not
  // the hiding done by GunsPrice().
  s._WeaponSelection(1);
  s.DisableGunsPrice();
  EXPECT_FALSE(shown(s.Equip));
  EXPECT_FALSE(priceShown());
}

TEST_F(ShopTest, UnlockAllOpensEveryGunAndKeepsCashAndSelection) {
  ShopMenu& s = build<ShopMenu>();
  tw.frames(1);
  store().setInt("TotalCash", 77);
  // Puts a price on screen first, so that the unlock has something to hide.
  s.GunsPrice(1);
  s.UnlockAllWeapon();
  EXPECT_EQ(locks(), "-------");
  EXPECT_EQ(usable(), "1111111");
  for (const char* key : kOwnership) EXPECT_EQ(store().getInt(key), 1) << key;
  EXPECT_EQ(store().getInt("TotalCash"), 77);
  EXPECT_EQ(store().getInt("Weapon"), 4);
  EXPECT_FALSE(priceShown());
  EXPECT_EQ(purchases(), "0000000");
}

TEST_F(ShopTest, OwnershipOtherThanZeroOrOneLeavesTheSceneAsItIs) {
  store().setInt("ShotGun", 2);
  build<ShopMenu>();
  // Opened by hand before the first frame. Were 2 read as "not owned", the start of the shop would
  // lock this gun again and give "LLLLLLL".
  shop->WeaponLock[1]->sceneObject().setActive(false);
  shop->ShotGun->interactable = true;
  tw.frames(1);
  EXPECT_EQ(locks(), "L-LLLLL");
  EXPECT_EQ(usable(), "0100000");
}

TEST_F(ShopTest, FirstGunComesBackUntilTheAK47OrShotGunIsChosen) {
  build<ShopMenu>();
  tw.frames(1);
  // Writes 6 but not "FirstGun", so the next start applies the first gun again and the slot
  // returns to 4. Code 3 below does write "FirstGun", and its 3 survives the restart.
  shop->_WeaponSelection(4);
  removeScreen();
  build<ShopMenu>();
  tw.frames(1);
  EXPECT_EQ(store().getInt("Weapon"), 4) << "the MP5 again";
  shop->_WeaponSelection(3);
  removeScreen();
  build<ShopMenu>();
  tw.frames(1);
  EXPECT_EQ(store().getInt("Weapon"), 3);
}

TEST_F(ShopTest, SelectedGunDisplayTestsTheAssaultSlotFirst) {
  struct Case {
    int weapon, assaultWeapon;  // -1: missing
    const char* display;
  };
  // With 5 and 2 both slots name a gun, and "Weapon" wins with marker 1. A "Weapon" of 0 names
  // none, so "AssaultWeapon" 1 decides and lights marker 6. Two missing keys light marker 5, just
  // as a stored 0 in "AssaultWeapon" does, and numbers unknown to both slots light nothing.
  for (Case c : {Case{5, 2, "01000000"}, Case{15, -1, "00001000"}, Case{0, 1, "00000010"}, Case{-1, -1, "00000100"},
                 Case{7, 9, "00000000"}}) {
    // With this key present the start keeps the stored slots; without it the first gun would
    // overwrite them before the display is read.
    store().setString("FirstGun", "select");
    c.weapon < 0 ? store().deleteKey("Weapon") : store().setInt("Weapon", c.weapon);
    c.assaultWeapon < 0 ? store().deleteKey("AssaultWeapon") : store().setInt("AssaultWeapon", c.assaultWeapon);
    ShopMenu& s = build<ShopMenu>();
    tw.frames(1);
    EXPECT_EQ(pattern(s.LevelsGuns), c.display) << c.weapon << "/" << c.assaultWeapon;
    removeScreen();
  }
}

TEST_F(ShopTest, PictureButtonsSetThePropertyBars) {
  ShopMenu& s = build<ShopMenu>();
  tw.frames(1);
  s.EnableGunsImage(5);
  EXPECT_EQ(pattern(s.GunsImage), "00000100");
  // Bar b belongs to one property in a fixed order, and the picture's index also selects the entry
  // of each property array.
  EXPECT_FLOAT_EQ(s.PropertiesBar[0]->value(), s.Damage[5]);
  EXPECT_FLOAT_EQ(s.PropertiesBar[1]->value(), s.FireRate[5]);
  EXPECT_FLOAT_EQ(s.PropertiesBar[2]->value(), s.ReloadTime[5]);
  EXPECT_FLOAT_EQ(s.PropertiesBar[3]->value(), s.BuletSpread[5]);
  EXPECT_FLOAT_EQ(s.PropertiesBar[4]->value(), s.Accuracy[5]);
}

TEST_F(ShopTest, ABalanceNearTheLimitNeverWraps) {
  ShopMenu& s = build<ShopMenu>();
  s.WeaponPrice[0] = -100;  // an editor slip: a "price" that pays out
  tw.frames(1);
  // Paying -100 from this balance would give INT_MAX + 90, which an int cannot hold; the result
  // must stop at INT_MAX.
  store().setInt("TotalCash", INT_MAX - 10);
  s.LockAK47();
  EXPECT_EQ(store().getInt("TotalCash"), INT_MAX);
}

}  // namespace
}  // namespace rw::test
