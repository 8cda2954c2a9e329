// The gun showroom: browsing, ownership, the coin balance and its two
// defaults, and the trainer's purchases of guns 4 and 5.
#include <climits>

#include "MenuFixture.h"
#include "menus/MenuManager.h"
#include "menus/TrainerMainMenu.h"
#include "menus/WeaponBehaviour.h"
#include "menus/WeaponBehaviours.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace rw::test {
namespace {

// Builds a showroom with its trainer and checks browsing, buying and what each leaves in the
// store. build() wires the components by hand and needs no frame afterwards, because the showroom
// sets itself up on creation; keys it reads at that point must be stored before the call. Tests
// then pick a gun with CustomGunSelect, Next or Previous and buy it with BuyGun, which works on
// the current gun. Buying gun 4 or 5 also advances the training and presses the mission button,
// which missionClicks counts.
class ShowroomTest : public MenuTest {
 protected:
  // Seven guns priced 100 to 700 (gun 0 free), a trainer to advance and a
  // mission button that counts its clicks.
  WeaponBehaviours& build(int guns = 7) {
    // The fields are filled after addComponent, but the showroom already needs them on creation,
    // so all of the wiring has to happen inside this scope.
    World::BuildScope scope(world());
    SceneObject& trainerObject = object("Trainer");
    trainer = &trainerObject.addComponent<TrainerMainMenu>();
    SceneObject& root = object("Showroom");
    room = &root.addComponent<WeaponBehaviours>();
    root.addComponent<AudioSource>();
    room->WeaponParent = object("Stage");
    room->WeaponArray = objects("Gun", guns, room->WeaponParent.get());
    for (int i = 0; i < guns; ++i) {
      // The price is 100 times the index, so seven guns cost 0 to 600. The tests rely on this: gun
      // 2 costs 200 and gun 4 costs 400.
      room->Prices.push_back(100 * i);
      // The second value grows by a tenth per gun, so gun 3 fills the power bar to 0.3 and reads
      // "30%".
      room->Specs.push_back(Spec{"Gun" + std::to_string(i), 0.1f * float(i), 10.0f * float(i), 7.5f, 75, 100});
    }
    room->SelectButton = object("SelectGun", &root);
    room->BuyButton = object("BuyGun", &root);
    room->BuyNotAvailableYet = object("BuyNotAvailable", &root);
    room->BuyPopUpPriceText = text("PopUpText", &root);
    room->NotEnough = object("NotEnough", &root, false);
    room->PopUp = object("PopUp", &root, false);
    room->Coin_Texts = {text("Coins1", &root), text("Coins2", &root)};
    room->Mission = button("Mission", &root, &missionClicks);
    room->Power = object("Power", &root).addComponent<Image>();
    room->_Power = text("PowerText", &root);
    room->_Range = text("RangeText", &root);
    room->_Magazine = text("MagazineText", &root);
    room->_Reload = text("ReloadText", &root);
    room->Solid = makeClip("Solid");
    room->ThatsBeauty = makeClip("ThatsBeauty");
    return *room;
  }
  // The select, buy and not-available objects, as S, B and N when shown.
  std::string buttons() const {
    std::string s;
    s += shown(room->SelectButton) ? 'S' : '-';
    s += shown(room->BuyButton) ? 'B' : '-';
    s += shown(room->BuyNotAvailableYet) ? 'N' : '-';
    return s;
  }
  int played(const std::string& clip) {
    int n = 0;
    for (const auto& e : tw.audio().recentPlays()) n += e.clip == clip;
    return n;
  }
  WeaponBehaviours* room = nullptr;
  TrainerMainMenu* trainer = nullptr;
  int missionClicks = 0;
};

TEST_F(ShowroomTest, FreshStoreShowsOwnedGunZeroButThePurchaseFindsNoCoins) {
  build();
  EXPECT_EQ(room->CurrentIndex, 0);
  EXPECT_EQ(store().getString("WeaponIsUnlock0"), "UnLocked");
  EXPECT_EQ(pattern(room->WeaponArray), "1000000");
  EXPECT_EQ(buttons(), "S--");

  // No "Coins" key exists here. The display falls back to 500, while the purchase counts a missing
  // key as too little even for gun 1 at 100.
  EXPECT_EQ(room->Coin_Texts[0]->text, "500") << "the balance shows on arrival";
  room->CustomGunSelect(1);
  EXPECT_EQ(room->Coin_Texts[0]->text, "500");
  EXPECT_EQ(room->Coin_Texts[1]->text, "500");
  room->BuyPopUp();
  EXPECT_TRUE(shown(room->NotEnough));
  EXPECT_FALSE(shown(room->PopUp));
  // BuyPopUp() has already shown the message; it is hidden again so that the next check belongs to
  // BuyGun() alone.
  room->NotEnough->setActive(false);
  room->BuyGun();
  EXPECT_TRUE(shown(room->NotEnough));
  EXPECT_FALSE(store().hasKey("WeaponIsUnlock1"));
  EXPECT_FALSE(store().hasKey("Coins")) << "a failed purchase stores nothing";
}

TEST_F(ShowroomTest, CreationShowsTheGunShownLast) {
  // Must be stored before build(), since the showroom reads it on creation.
  store().setInt("CurrentSelectedGun", 3);
  build();
  EXPECT_EQ(room->CurrentIndex, 3);
  EXPECT_EQ(pattern(room->WeaponArray), "0001000");
  EXPECT_FLOAT_EQ(room->Power->fillAmount(), 0.3f);
  EXPECT_EQ(room->_Power->text, "30%");
  EXPECT_EQ(room->_Range->text, "7.5%");
  EXPECT_EQ(room->_Magazine->text, "75%");
  EXPECT_EQ(room->_Reload->text, "100%");
}

TEST_F(ShowroomTest, TheBalanceShowsOnArrivalAndAfterEveryPurchase) {
  store().setInt("Coins", 300);
  build();
  for (const auto& t : room->Coin_Texts) EXPECT_EQ(t->text, "300") << "on arrival, before any purchase";
  // Gun 2 costs 200, so 300 coins leave 100. Gun 3 costs 300, so the next purchase fails and the
  // texts stay at 100.
  room->CustomGunSelect(2);
  room->BuyGun();
  for (const auto& t : room->Coin_Texts) EXPECT_EQ(t->text, "100") << "after the purchase";
  room->CustomGunSelect(3);
  room->BuyGun();
  EXPECT_TRUE(shown(room->NotEnough));
  EXPECT_EQ(room->Coin_Texts[0]->text, "100") << "after a purchase that failed";
}

TEST_F(ShowroomTest, BrowsingWrapsAtBothEnds) {
  build();
  room->Previous();
  // Going back from 0 leads to 6, the last of seven. The steps after it visit 0, 1, 2 and 1.
  EXPECT_EQ(room->CurrentIndex, 6);
  room->Next();
  EXPECT_EQ(room->CurrentIndex, 0);
  room->Next();
  room->Next();
  room->Previous();
  EXPECT_EQ(room->CurrentIndex, 1);
  EXPECT_EQ(pattern(room->WeaponArray), "0100000");
}

TEST_F(ShowroomTest, BackFromTheFirstOfAShortRowStopsAtTheMissingGun) {
  build(5);
  room->Previous();
  // The wrap goes to 6 whatever the length of the row. With five guns that index has no object, so
  // all are hidden, and Next() then wraps from 6 to 0 as usual.
  EXPECT_EQ(room->CurrentIndex, 6);
  EXPECT_EQ(pattern(room->WeaponArray), "00000") << "no gun 6: the update stops there";
  room->Next();
  EXPECT_EQ(room->CurrentIndex, 0);
}

TEST_F(ShowroomTest, PurchaseNeedsTheWholePriceInCoins) {
  build();
  // Marks the trainer's gun step as done, and the next line allows buying anyway. The purchase is
  // therefore an ordinary one, with no press of the mission button.
  store().setInt("SecondTimeDone", 1);
  store().setString("CanBuyGuns", "yes");
  room->CustomGunSelect(3);
  // One coin short of the price, then the exact price below: together they fix the comparison at
  // "at least the price".
  store().setInt("Coins", 299);
  room->Prices[3] = 300;
  room->BuyGun();
  EXPECT_TRUE(shown(room->NotEnough));
  EXPECT_EQ(store().getInt("Coins"), 299);
  EXPECT_FALSE(store().hasKey("WeaponIsUnlock3"));

  store().setInt("Coins", 300);
  room->BuyPopUp();
  EXPECT_TRUE(shown(room->PopUp));
  // The popup hides the stage with the guns, so the purchase has to close the popup and also bring
  // the stage back, as checked below.
  EXPECT_FALSE(shown(room->WeaponParent));
  EXPECT_EQ(room->BuyPopUpPriceText->text, "Do You Want To Buy This Gun For 300");
  room->BuyGun();
  EXPECT_EQ(store().getInt("Coins", -1), 0);
  EXPECT_EQ(store().getString("WeaponIsUnlock3"), "UnLocked");
  EXPECT_EQ(room->Coin_Texts[0]->text, "0") << "the texts show the balance the purchase left";
  EXPECT_FALSE(shown(room->PopUp));
  EXPECT_TRUE(shown(room->WeaponParent));
  EXPECT_EQ(buttons(), "S--");
  EXPECT_EQ(missionClicks, 0);
}

TEST_F(ShowroomTest, AnOwnedGunIsNeverPaidForTwice) {
  build();
  store().setInt("Coins", 1000);
  room->CustomGunSelect(2);
  room->BuyGun();
  ASSERT_EQ(store().getInt("Coins"), 800);
  room->BuyGun();
  EXPECT_EQ(store().getInt("Coins"), 800);
  // Gun 2 is owned by now. With no coins left, a missing message shows that the balance is not
  // looked at for an owned gun.
  store().setInt("Coins", 0);
  room->BuyGun();
  EXPECT_FALSE(shown(room->NotEnough));
}

TEST_F(ShowroomTest, BuyingGunFourFinishesTheTrainersGunStep) {
  build();
  store().setInt("Coins", 1000);
  room->CustomGunSelect(4);
  room->BuyGun();
  EXPECT_EQ(store().getString("WeaponIsUnlock4"), "UnLocked");
  // Written on the way through the trainer, which is why build() has to create one. The same key
  // closes the gun-buying step in the trainer's own tests.
  EXPECT_EQ(store().getInt("SecondTimeDone"), 1);
  EXPECT_EQ(store().getInt("CurrentSelectedGun"), 4);
  EXPECT_TRUE(tw.log().contains("m4 unlock"));
  EXPECT_EQ(missionClicks, 1);
  EXPECT_EQ(played("ThatsBeauty"), 1);
  EXPECT_EQ(played("Solid"), 0);
  EXPECT_EQ(store().getInt("Coins"), 600);
}

TEST_F(ShowroomTest, BuyingGunFiveFinishesTheTraining) {
  build();
  store().setInt("Coins", 1000);
  // The presence of the key marks the step as pending, not its text, so an empty string is enough.
  // The purchase must remove the key.
  store().setString("BuySniper", "");
  room->CustomGunSelect(5);
  room->BuyGun();
  EXPECT_FALSE(store().hasKey("BuySniper"));
  EXPECT_EQ(store().getString("TrainingDone"), "Ok");
  EXPECT_EQ(store().getInt("CurrentSelectedGun"), 5);
  EXPECT_EQ(played("Solid"), 1);
  EXPECT_EQ(missionClicks, 1);
  EXPECT_FALSE(tw.log().contains("m4 unlock"));
}

TEST_F(ShowroomTest, BuyingIsOpenWhileATrainerStepIsPendingOrBuyingIsAllowed) {
  struct Case {
    bool secondTimeDone, buySniper, canBuyGuns;
    const char* buttons;  // for a locked gun, after an owned one left "S--"
  };
  // A missing "SecondTimeDone" or a present "BuySniper" is a pending step, and either opens
  // buying, as does "CanBuyGuns". In the second case none applies: the not-available object
  // appears, and the select button stays as the owned gun 0 left it.
  for (Case c : {Case{false, false, false, "-B-"}, Case{true, false, false, "S-N"}, Case{true, true, false, "-B-"},
                 Case{true, false, true, "-B-"}}) {
    // The store lasts through the loop, so keys of the case before would open buying in the next
    // one.
    for (const char* key : {"SecondTimeDone", "BuySniper", "CanBuyGuns"}) store().deleteKey(key);
    if (c.secondTimeDone) store().setInt("SecondTimeDone", 1);
    if (c.buySniper) store().setString("BuySniper", "");
    if (c.canBuyGuns) store().setString("CanBuyGuns", "");
    build();
    ASSERT_EQ(buttons(), "S--");
    room->Next();
    EXPECT_EQ(buttons(), c.buttons) << c.secondTimeDone << c.buySniper << c.canBuyGuns;
    world().destroy(room->sceneObject());
    // The trainer sits on a root of its own and is not removed with the showroom. Both go before
    // the next build(), which makes a new pair.
    world().destroy(trainer->sceneObject());
    tw.frames(1);
  }
}

TEST_F(ShowroomTest, ABalanceNearTheLimitNeverWraps) {
  build();
  room->Prices[1] = -50;  // an editor slip: a "price" that pays out
  // Paying -50 would give INT_MAX + 40; the balance must stop at INT_MAX instead of turning
  // negative.
  store().setInt("Coins", INT_MAX - 10);
  room->CustomGunSelect(1);
  room->BuyGun();
  EXPECT_EQ(store().getInt("Coins"), INT_MAX);
}

TEST_F(ShowroomTest, PictureComponentShowsItsGunOnCreation) {
  std::vector<Ref<SceneObject>> images;
  {
    World::BuildScope scope(world());
    auto& pictures = object("Pictures").addComponent<WeaponBehaviour>();
    images = objects("Picture", 4, nullptr, false);
    // Picture 0 is shown beforehand to prove that the component only shows picture 2 and hides
    // nothing: the result is "1010", not "0010".
    images[0]->setActive(true);
    pictures.WeaponImage = images;
    pictures.CurrentWeapon = 2;
  }
  EXPECT_EQ(pattern(images), "1010") << "its own picture is shown; the others stay as they were";
}

}  // namespace
}  // namespace rw::test
