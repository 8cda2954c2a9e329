// The ray-cast gun: the fire gate (rate of fire, bursts, semi, warm-up and
// cancel), ammunition and reload timing, dry fire, accuracy, what a hit
// sends and pushes, recoil, the overlay and firing without touch input.
#include <gtest/gtest.h>

#include <vector>

#include "CombatScene.h"
#include "combat/CharacterDamage.h"
#include "combat/Health.h"
#include "combat/Weapon.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/NoiseEvents.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {
namespace {

using test::CombatScene;

// Records the messages a gun sends to what it hits or to its own object.
class MessageProbe final : public Component {
 public:
  // Kept in order of arrival, so a test may index it as well as count; a message without a value
  // is stored with 0.
  std::vector<std::pair<std::string, float>> got;
  void changeHealth(float v) { got.emplace_back("ChangeHealth", v); }
  void damage(float v) { got.emplace_back("Damage", v); }
  void reload() { got.emplace_back("OnKestrelReload", 0); }
  void fire() { got.emplace_back("OnKestrelFire", 0); }
  void launch() { got.emplace_back("OnKestrelLaunch", 0); }
  // Compares whole names and adds 1 for each match, so a name that never arrived gives 0.
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& [m, v] : got) n += m == name;
    return n;
  }
  // One table serves every probe. Its keys are the message names; the handlers log the same names,
  // and count() finds a message only while the two agree.
  const MessageTable* messages() const override {
    static const MessageTable table{{"ChangeHealth", bindMessage(&MessageProbe::changeHealth)},
                                    {"Damage", bindMessage(&MessageProbe::damage)},
                                    {"OnKestrelReload", bindMessage(&MessageProbe::reload)},
                                    {"OnKestrelFire", bindMessage(&MessageProbe::fire)},
                                    {"OnKestrelLaunch", bindMessage(&MessageProbe::launch)}};
    return &table;
  }
};

// Sets up one gun in the combat scene and exposes what the tests observe: sounds by clip name and
// messages by probe. The pointers refer to objects the world holds, so they are good only while
// the scene lives.
struct GunScene : CombatScene {
  SceneObject* gunObject = nullptr;
  Weapon* gun = nullptr;
  MessageProbe* ownProbe = nullptr;

  // A player's gun at eye height looking along +z, with sounds to count.
  explicit GunScene(std::function<void(Weapon&)> configure = {}) {
    gunObject = &world.createObject("Gun");
    gunObject->transform().setPosition({0, 1.5f, 0});
    SceneObject& model = world.createObject("Model", &gunObject->transform());
    gun = &gunObject->addComponent<Weapon>();
    gun->type = WeaponType::Raycast;
    gun->weaponModel = Ref<SceneObject>(model);
    // shots() and dryShots() look these clips up by name, so renaming one here without the other
    // makes every count 0.
    gun->fireSound = makeClip("Shot", 0.1f);
    gun->dryFireSound = makeClip("Dry", 0.1f);
    gun->reloadSound = makeClip("Reload", 0.5f);
    gun->makeMuzzleEffects = false;
    gun->makeHitEffects = false;
    ownProbe = &gunObject->addComponent<MessageProbe>();
    // Runs before the first frame, so values worked out at start, such as actualROF and the full
    // magazine, follow the test's settings. Tests that need a certain currentAmmo or
    // currentAccuracy set it after construction instead.
    if (configure) configure(*gun);
    tw.frames(1);
  }
  int shots() { return tw.audio().timesPlayed("Shot"); }
  int dryShots() { return tw.audio().timesPlayed("Dry"); }
  // The button keeps this state over the following frames until it is set again.
  void hold(const char* button, bool on = true) { tw.input().setButton(button, on); }
  // A target wall 10 units ahead with a probe on it.
  MessageProbe& target(const Vec3& at = {0, 1.5f, 10}) {
    SceneObject& w = wall("Target", at, {4, 4, 0.5f});
    return w.addComponent<MessageProbe>();
  }
};

TEST(WeaponFire, RateOfFireGivesTheShotInterval) {
  struct Case {
    float rate, interval;
  };
  // The interval is 1 / rate: 10 gives 0.1 s and 4 gives 0.25 s. A rate of 0 gives 0.01 s instead
  // of a division by zero.
  for (const Case c : {Case{0, 0.01f}, Case{10, 0.1f}, Case{4, 0.25f}}) {
    GunScene s([&](Weapon& w) { w.rateOfFire = c.rate; });
    EXPECT_FLOAT_EQ(s.gun->actualROF, c.interval) << c.rate;
  }
}

TEST(WeaponFire, TheTwelfthShotRefillsAndTheNextComesAfterTheReload) {
  GunScene s;
  ASSERT_EQ(s.gun->currentAmmo, 12);
  s.hold("Fire1");
  int frames = 0;
  // The cap of 200 frames, over 3 seconds, ends the loop for a gun that stops firing; the
  // assertion after it then reports the failure.
  while (s.shots() < 12 && frames < 200) {
    s.tw.frames(1);
    ++frames;
  }
  ASSERT_EQ(s.shots(), 12);
  // Twelve intervals of 0.1 s, not eleven: the first shot also waits for the timer.
  EXPECT_NEAR(frames / 60.0, 1.2, 0.05) << "ten shots a second";
  // The magazine is full at once, but the gun still cannot fire: the reload time is held in the
  // timer, not in the ammunition count.
  EXPECT_EQ(s.gun->currentAmmo, 12) << "refilled in the frame of the emptying shot";
  EXPECT_EQ(s.tw.audio().timesPlayed("Reload"), 1);
  EXPECT_EQ(s.ownProbe->count("OnKestrelReload"), 1);
  // The next shot comes 2 + 0.1 seconds after the twelfth.
  s.tw.run(2.05);
  EXPECT_EQ(s.shots(), 12);
  s.tw.run(0.1);
  EXPECT_EQ(s.shots(), 13);
  EXPECT_EQ(s.dryShots(), 0);
}

TEST(WeaponFire, WithoutAutomaticReloadAnEmptyMagazineDryFires) {
  // One second at 0.1 s a shot makes about ten attempts, so a burst limit of 100 is never reached
  // and only the magazine stops the gun.
  GunScene s([](Weapon& w) {
    w.reloadAutomatically = false;
    w.ammoCapacity = 2;
    w.burstRate = 100;
  });
  s.hold("Fire1");
  s.tw.run(1.0);
  EXPECT_EQ(s.shots(), 2);
  EXPECT_GE(s.dryShots(), 5) << "one dry shot per interval";
  EXPECT_EQ(s.gun->currentAmmo, 0);
  EXPECT_EQ(s.gun->burstCounter, 2 + s.dryShots()) << "dry shots count towards the burst";
  EXPECT_LT(s.gun->fireTimer, 0.1f) << "a dry shot resets the timer";
  // The trigger is let go first, so the frame with the reload holds no further dry shot that would
  // touch the timer.
  s.hold("Fire1", false);
  s.hold("Reload");
  s.tw.frames(1);
  EXPECT_EQ(s.gun->currentAmmo, 2);
  // A reload sets the timer to minus its 2 seconds. The next shot is due when it has climbed to
  // 0.1, which is 2.1 s later.
  EXPECT_FLOAT_EQ(s.gun->fireTimer, -2);
}

TEST(WeaponFire, OneRoundPaysForEveryRayOfTheShot) {
  GunScene s([](Weapon& w) {
    w.playerWeapon = false;
    w.shotPerRound = 8;
  });
  s.gun->currentAmmo = 5;
  s.gun->currentAccuracy = 50;
  s.gun->Fire();
  EXPECT_EQ(s.gun->currentAmmo, 4);
  // Eight rays cost 8 points of accuracy, 50 to 42, while the magazine paid only one round, 5 to
  // 4.
  EXPECT_FLOAT_EQ(s.gun->currentAccuracy, 42);
  s.gun->currentAccuracy = 0.5f;
  s.gun->shotPerRound = 1;
  // One ray would take 0.5 down to -0.5; the result is held at 0.
  s.gun->Fire();
  EXPECT_FLOAT_EQ(s.gun->currentAccuracy, 0) << "never below 0";
}

TEST(WeaponFire, AccuracyRecoversAndTheCrosshairFollows) {
  GunScene s([](Weapon& w) {
    w.playerWeapon = false;
    w.accuracyRecoverRate = 0.5f;
  });
  // The scene has already run one frame, which recovers about 80 * (1 - e^(-0.5 / 60)) = 0.66,
  // hence below 1 and not exactly 0.
  EXPECT_LT(s.gun->currentAccuracy, 1) << "a new gun starts wide open";
  s.tw.run(10);
  // Recovery closes in on 80 exponentially: after 10 s at rate 0.5 the gap is 80 * e^-5, about
  // 0.54, so accuracy stands near 79.46.
  EXPECT_NEAR(s.gun->currentAccuracy, 80 - 80 * std::exp(-0.5f * 10), 1.0f);
  // The size is 10 at full accuracy and grows by 0.8 for each point missing; a gap of 0.54 gives
  // about 10.43.
  EXPECT_NEAR(s.gun->currentCrosshairSize, 10 + (80 - s.gun->currentAccuracy) * 0.8f, 1e-3f);
}

TEST(WeaponFire, SemiFiresOncePerPress) {
  GunScene s([](Weapon& w) { w.auto_ = Auto::Semi; });
  s.hold("Fire1");
  s.tw.run(1.0);
  EXPECT_EQ(s.shots(), 1);
  s.hold("Fire1", false);
  // The gun must see a frame with the button up. Released and pressed again without one, the
  // button would look held throughout and no second shot would come.
  s.tw.frames(1);
  s.hold("Fire1");
  s.tw.run(0.5);
  EXPECT_EQ(s.shots(), 2);
}

TEST(WeaponFire, EveryThirdShotStartsABurstPauseOverTheGunsWholeLife) {
  GunScene s([](Weapon& w) {
    w.burstPause = 1;
    w.auto_ = Auto::Semi;
    w.infiniteAmmo = true;
  });
  // Three presses, well apart: the third shot starts the pause.
  s.tw.run(0.2);
  // Each press is followed by 0.3 s, well over the 0.1 s interval, so no press is lost to the rate
  // of fire.
  for (int i = 0; i < 3; ++i) {
    s.hold("Fire1");
    s.tw.frames(2);
    s.hold("Fire1", false);
    s.tw.run(0.3);
  }
  ASSERT_EQ(s.shots(), 3);
  s.hold("Fire1");
  // The third shot is already about 0.3 s old when this press begins. After this run the 1 s pause
  // has some 0.2 s left; the next run passes its end, and the press still held then fires.
  s.tw.run(0.5);
  EXPECT_EQ(s.shots(), 3) << "still pausing";
  s.tw.run(0.5);
  EXPECT_EQ(s.shots(), 4);
}

TEST(WeaponFire, FullAutoBurstsOfThreeWithAPause) {
  GunScene s([](Weapon& w) {
    w.burstPause = 1;
    w.infiniteAmmo = true;
  });
  s.hold("Fire1");
  // Shots fall near 0.1, 0.2 and 0.3 s, then the pause lasts until about 1.3 s. The second three
  // are out by 1.5 s, the end of the next run.
  s.tw.run(0.9);
  EXPECT_EQ(s.shots(), 3);
  s.tw.run(0.6);
  EXPECT_EQ(s.shots(), 6);
}

TEST(WeaponFire, WarmUpChargesWhileHeldAndFiresOnRelease) {
  GunScene s([](Weapon& w) {
    w.warmup = true;
    w.power = 10;
    w.powerMultiplier = 1.5f;
  });
  // Both values are set because the current accuracy moves towards the other one frame by frame;
  // at 100 for both the ray stays straight during the three seconds of charging.
  s.gun->currentAccuracy = 100;
  s.gun->accuracy = 100;
  MessageProbe& target = s.target();
  s.hold("Fire1");
  s.tw.run(3.0);
  EXPECT_EQ(s.shots(), 0) << "never while held";
  EXPECT_GE(s.gun->heat, 2.0f);
  // Heat grows with time held and stops in the first frame at or past 2, so it may exceed 2 by one
  // frame at most, about 2.017.
  EXPECT_LE(s.gun->heat, 2.0f + 1.0f / 60 + 1e-4f);
  // Copied before the release, since the shot sets heat back to 0.
  const float heat = s.gun->heat;
  s.hold("Fire1", false);
  s.tw.frames(1);
  EXPECT_EQ(s.shots(), 1);
  ASSERT_EQ(target.count("ChangeHealth"), 1);
  // Damage is sent as a negative change: power 10, heat 2 and multiplier 1.5 give -30.
  EXPECT_NEAR(target.got[0].second, -10 * heat * 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(s.gun->heat, 0);
}

TEST(WeaponFire, ACancelledChargeIsDroppedOnlyWhenCancellingIsAllowed) {
  for (const bool allow : {true, false}) {
    GunScene s([&](Weapon& w) {
      w.warmup = true;
      w.allowCancel = allow;
    });
    s.hold("Fire1");
    s.tw.run(0.5);
    s.hold("Cancel");
    // The cancel and the release reach the gun in the same frame, so this checks which of them
    // wins.
    s.hold("Fire1", false);
    s.tw.frames(1);
    EXPECT_EQ(s.shots(), allow ? 0 : 1) << allow;
    if (allow) {
      EXPECT_FLOAT_EQ(s.gun->heat, 0);
    }
  }
}

TEST(WeaponFire, AChargedShotThatMissesKeepsItsCharge) {
  GunScene s([](Weapon& w) {
    w.playerWeapon = false;
    w.warmup = true;
    w.power = 10;
  });
  s.gun->currentAccuracy = 100;
  s.gun->accuracy = 100;
  s.gun->heat = 1.5f;
  s.gun->Fire();  // nothing ahead yet
  // Heat is spent by a hit, not by the shot itself. The second shot therefore still carries 1.5
  // and deals 10 * 1.5 = 15.
  EXPECT_FLOAT_EQ(s.gun->heat, 1.5f);
  MessageProbe& target = s.target();
  s.gun->Fire();
  ASSERT_EQ(target.count("ChangeHealth"), 1);
  EXPECT_FLOAT_EQ(target.got[0].second, -15);
  EXPECT_FLOAT_EQ(s.gun->heat, 0);
}

TEST(WeaponFire, AHitSendsItsMessagesAndPushesTheBodyWithThePower) {
  GunScene s([](Weapon& w) {
    w.playerWeapon = false;
    w.shooterAIEnabled = true;
  });
  s.gun->currentAccuracy = 100;
  s.gun->accuracy = 100;
  SceneObject& crate = s.world.createObject("Crate");
  crate.transform().setPosition({0, 1.5f, 10});
  crate.addComponent<BoxCollider>();
  auto& body = crate.addComponent<Rigidbody>();
  // Without gravity the crate stays in the line of fire during the frame before the shot.
  body.setUseGravity(false);
  SceneObject& parent = s.world.createObject("Stack");
  crate.transform().setParent(&parent.transform());
  MessageProbe& up = parent.addComponent<MessageProbe>();
  s.tw.frames(1);
  s.gun->Fire();
  EXPECT_EQ(up.count("ChangeHealth"), 1) << "to the hit object and its parents";
  ASSERT_EQ(up.count("Damage"), 1);
  // Index 1 because ChangeHealth arrives first; a power of 80 gives 0.8.
  EXPECT_FLOAT_EQ(up.got[1].second, 0.8f) << "the damage / 100";
  s.tw.frames(3);
  // 80 x 10 along the ray for one physics step of a 1 kg body.
  EXPECT_NEAR(body.velocity().z, 800 * s.world.time().fixedDeltaTime(), 1e-2f);
}

TEST(WeaponFire, AnObjectWithBothAZombieAndAHitZoneIsHurtThroughBoth) {
  GunScene s([](Weapon& w) {
    w.playerWeapon = false;
    w.power = 30;
  });
  s.gun->currentAccuracy = 100;
  s.gun->accuracy = 100;
  SceneObject& z = s.world.createObject("Dummy");
  z.transform().setPosition({0, 1.5f, 8});
  z.addComponent<BoxCollider>();
  z.addComponent<ZombieBrain>();
  CharacterDamage& d = z.addComponent<CharacterDamage>();
  z.addComponent<HitZone>();
  s.tw.frames(1);
  s.gun->Fire();
  // The blow of 30 lands once directly and once through the hit zone: 100 - 30 - 30 = 40. Each way
  // writes its own log line.
  EXPECT_FLOAT_EQ(d.hitPoints, 40);
  EXPECT_EQ(s.tw.log().count("Character Damage"), 1);
  EXPECT_EQ(s.tw.log().count("Location Damage"), 1);
}

TEST(WeaponFire, RecoilKicksTheModelBackAndItRecovers) {
  GunScene s([](Weapon& w) { w.recoilRecoveryRate = 5; });
  Transform& model = s.gun->weaponModel->transform();
  s.gun->Recoil();
  EXPECT_LE(model.localPosition().z, -0.1f + 1e-5f);
  EXPECT_GE(model.localPosition().z, -0.3f - 1e-5f);
  // Angles are read back as 0 to 360, so a tilt of -0.25 degrees appears as 359.75.
  EXPECT_GT(model.localEulerAngles().x, 359.7f) << "tilted up by 0.1 to 0.25 degrees";
  s.tw.run(2);
  EXPECT_NEAR(model.localPosition().z, 0, 1e-3f);
}

TEST(WeaponFire, RecoilOfANonPlayerGunDoesNothingAndWarnsOfNothing) {
  GunScene s([](Weapon& w) { w.playerWeapon = false; });
  // The missing model shows the order of the checks: a gun that is not the player's leaves before
  // looking at the model, so no warning is logged until playerWeapon is set.
  s.gun->weaponModel.reset();
  s.gun->Recoil();
  EXPECT_EQ(s.tw.log().lines().size(), 0u);
  s.gun->playerWeapon = true;
  s.gun->Recoil();
  EXPECT_TRUE(s.tw.log().contains("Weapon Model is null.  Make sure to set the Weapon Model field in the inspector."));
}

TEST(WeaponFire, OverlayDrawsTheCrosshairBarsAndTheAmmunition) {
  GunScene s([](Weapon& w) { w.playerWeapon = false; });
  s.gun->currentAmmo = 7;
  s.tw.frames(1);
  // Set after the frame, because the gun works the size out anew from its accuracy as frames pass.
  s.gun->currentCrosshairSize = 10;
  s.tw.canvas().beginFrame();
  s.gun->onGui(s.tw.canvas());
  const auto& draws = s.tw.canvas().draws();
  ASSERT_EQ(draws.size(), 5u);
  // The bars lie around (640, 360). With size 10 each starts 10 from the centre and is 10 long, so
  // the left one covers 620 to 630 and the right one 650 to 660.
  EXPECT_EQ(draws[0].rect, (Rect{620, 358, 10, 4}));
  EXPECT_EQ(draws[1].rect, (Rect{650, 358, 10, 4}));
  EXPECT_EQ(draws[2].rect, (Rect{638, 340, 4, 10}));
  EXPECT_EQ(draws[3].rect, (Rect{638, 370, 4, 10}));
  EXPECT_EQ(draws[4].content, "Ammo: 7");
  EXPECT_EQ(draws[4].rect, (Rect{10, 690, 100, 20}));
  s.gun->showCrosshair = false;
  s.tw.frames(1);
  EXPECT_EQ(s.tw.canvas().draws().size(), 1u);
}

TEST(WeaponFire, AIFiringDelaysTheShotAndRespectsTheBurstLimit) {
  GunScene s([](Weapon& w) {
    w.playerWeapon = false;
    w.delayBeforeFire = 0.05f;
    w.burstRate = 4;
    w.burstPause = 5;
  });
  // Lets the shot interval pass first, so the only wait left is delayBeforeFire.
  s.tw.run(0.2);
  s.gun->AIFiring();
  EXPECT_EQ(s.ownProbe->count("OnKestrelFire"), 1);
  EXPECT_EQ(s.shots(), 0);
  s.tw.run(0.07);
  EXPECT_EQ(s.shots(), 1);
  EXPECT_EQ(s.gun->burstCounter, 2) << "a delayed shot counts twice";
  // Sixty frames are one second, well inside the 5 s pause, so a third shot would mean that the
  // burst limit failed.
  for (int i = 0; i < 60; ++i) {
    s.gun->RemoteFire();
    s.tw.frames(1);
  }
  EXPECT_EQ(s.shots(), 2) << "two delayed shots fill a burst of four; then the pause";
  EXPECT_EQ(s.gun->burstCounter, 4);
}

TEST(WeaponFire, ASemiGunDrivenOnlyByAIFiringFiresOnce) {
  GunScene s([](Weapon& w) {
    w.playerWeapon = false;
    w.auto_ = Auto::Semi;
  });
  // Two seconds of calls without a release count as one long press to a semi gun.
  for (int i = 0; i < 120; ++i) {
    s.gun->AIFiring();
    s.tw.frames(1);
  }
  EXPECT_EQ(s.shots(), 1);
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

// Zombies hear the game's own guns as they hear the framework's: each round
// (and a dry click does not count) is one noise where the gun stands.
TEST(WeaponFire, EachRoundIsHeardAndADryClickIsNot) {
  GunScene s;
  NoiseEvents& noises = NoiseEvents::of(s.world);
  // Serials count the noises of the world, so the test compares with this starting value and not
  // with 0.
  const std::uint64_t before = noises.latestSerial();
  s.gun->Fire();
  EXPECT_EQ(noises.latestSerial(), before + 1);
  // The listener, 20 units away, starts from the serial before the shot, so the shot is news to
  // it.
  std::uint64_t heard = before;
  EXPECT_TRUE(noises.hear({0, 0, 20}, heard, s.world.time().time()).has_value());
  s.gun->currentAmmo = 0;
  s.gun->Fire();
  EXPECT_EQ(noises.latestSerial(), before + 1);
}

}  // namespace
}  // namespace rw
