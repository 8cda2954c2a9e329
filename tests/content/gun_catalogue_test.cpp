// The gun catalogue and the showroom's table: what every row must hold, and
// each shop gun chosen in the shop and held in the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "combat/WeaponSystem.h"
#include "content/MenuBuilder.h"
#include "content/guns/GunCatalogue.h"
#include "content/guns/ShowroomGuns.h"
#include "content/menus/ShopScreen.h"
#include "menus/WeaponSelection.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/PlayerArsenal.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

using content::GunFamily;
using content::GunRow;

TEST(GunCatalogue, EveryRowIsWholeAndNoNameOrPlaceIsTakenTwice) {
  std::set<std::string> names, keys, places;
  for (const GunRow& gun : content::gunCatalogue()) {
    SCOPED_TRACE(gun.name);
    EXPECT_TRUE(names.insert(gun.name).second);
    EXPECT_TRUE(places.insert(std::string(content::familyName(gun.family)) + std::to_string(gun.slot)).second);
    EXPECT_NE(gun.build, nullptr);
    // A framework gun fires as the framework's guns do; the game's own as its own.
    EXPECT_EQ(std::holds_alternative<content::FrameworkFiring>(gun.firing), gun.family == GunFamily::Assault);
    if (gun.family == GunFamily::Assault) {
      EXPECT_NE(gun.slot, content::kGrenadeSlot) << "the grenade's place";
    }
    if (*gun.ownershipKey) {
      EXPECT_TRUE(keys.insert(gun.ownershipKey).second);
    }
  }
  const auto sold = content::shopGuns();
  ASSERT_FALSE(sold.empty());
  for (std::size_t i = 0; i < sold.size(); ++i) {
    const GunRow& gun = *sold[i];
    SCOPED_TRACE(gun.name);
    // The first is always owned; every other one is bought, with a key to say so.
    EXPECT_EQ(*gun.ownershipKey != '\0', i > 0);
  }
}

// The shop writes the gun's family and place; the level's control set then
// starts with that very gun in hand.
TEST(GunCatalogue, EveryShopGunChosenInTheShopIsTheGunTheLevelStartsWith) {
  const auto sold = content::shopGuns();
  for (std::size_t i = 0; i < sold.size(); ++i) {
    const GunRow& gun = *sold[i];
    SCOPED_TRACE(gun.name);
    TestWorld tw;
    {
      World::BuildScope scope(tw.world());
      SceneObject& panel = tw.world().createObject("ArmoryPanel");
      auto& armory = panel.addComponent<WeaponSelection>();
      content::MenuBuilder ui(tw.world());
      content::buildShopScreen(ui, &panel.transform(), armory, "");
      armory._WeaponSelection(static_cast<int>(i) + 1);
    }
    loadLevelScene(tw, "MissionMode", 1);
    tw.run(0.3);  // the "Exective" set takes over a tenth of a second in
    if (gun.family == GunFamily::Assault) {
      FrameworkWeapon* held = tw.world().findFirst<PlayerArsenal>()->current();
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(held->weaponName, gun.objectName);
    } else {
      WeaponSystem* guns = tw.world().findFirst<WeaponSystem>();
      ASSERT_NE(guns, nullptr);
      const SceneObject* held = guns->weapons.at(static_cast<std::size_t>(guns->weaponIndex)).get();
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(held->name(), gun.objectName);
      EXPECT_TRUE(held->activeInHierarchy());
    }
  }
}

TEST(ShowroomGuns, TheTrainersButtonsAreEachGunOnceWithItsTwoStepsInPlace) {
  const auto& guns = content::showroomGuns();
  ASSERT_GE(guns.size(), 7u) << "browsing back from the first gun goes to gun 6";
  std::vector<int> entries;
  for (const auto& gun : guns) entries.push_back(gun.trainerEntry);
  std::sort(entries.begin(), entries.end());
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i], static_cast<int>(i));
  EXPECT_EQ(guns[4].trainerEntry, 6) << "the gun-buying step presses entry 6 for gun 4";
  EXPECT_EQ(guns[5].trainerEntry, 3) << "the sniper step presses entry 3 for gun 5";
}

}  // namespace
}  // namespace rw::test
