#include "content/levels/LevelHud.h"

#include <string>

#include "combat/AmmoCounter.h"
#include "combat/HeadShot.h"
#include "combat/HitMarker.h"
#include "combat/IndicatorDamage.h"
#include "content/MenuBuilder.h"
#include "content/levels/LevelPlayer.h"
#include "effects/MarkerFPS.h"
#include "level/BackKeyPause.h"
#include "level/CrosshairTint.h"
#include "level/GameManager.h"
#include "level/ModeHud.h"
#include "level/ScoreScript.h"
#include "level/Sound.h"
#include "level/SoundCues.h"
#include "level/TouchControls.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/ScreenMarkerLocation.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "player/HurtScreen.h"
#include "player/PlayerControl.h"
#include "player/playercontroller.h"

namespace rw::content {

namespace {

// What the numbers count: zombies (left to kill in a mission, killed in
// survival), kills, coins, grenades left of all, the wave; and the pause
// button. A Mission shows the zombies it still needs and its wave, Survival
// its kills from the start (it has neither waves nor a target).
void buildCounters(MenuBuilder& ui, Transform* hud, GameManager& gm) {
  gm.TotalZombie = ui.text("TotalZombie", hud, "0", {520, 320});
  gm.TotalKill = ui.text("TotalKill", hud, "0", {520, 280});
  gm.TotalKill->sceneObject().setActive(false);
  ui.caption("TotalKillCaption", &gm.TotalKill->transform(), "Kills", {-80, 0});
  gm._Grenade = ui.text("GrenadeCount", hud, "0", {-520, 280});
  gm.TotalGrenade = ui.text("TotalGrenade", hud, "0", {-460, 280});
  gm._WaveCounter = ui.text("WaveCounter", hud, "1", {0, 320});
  Text& zombies = ui.caption("TotalZombieCaption", hud, "Zombies left", {430, 320});
  ui.caption("CoinsCaption", hud, "Coins", {440, 240});
  ui.caption("GrenadeCaption", hud, "Grenades", {-490, 256});
  ui.text("GrenadeSlash", hud, "/", {-490, 280});
  Text& wave = ui.caption("WaveCaption", hud, "Wave", {-48, 320});
  gm.image = ui.image("HitImage", hud, "blood", {0, 0}, kFullScreen, {1, 0, 0, 0});
  ui.text("Coins", hud, "0", {520, 240}).sceneObject().addComponent<ScoreScript>();
  ui.button("pause", hud, "II", {600, 320}, {call(gm, [](GameManager& g) { g.buttons("pause"); })}, {60, 60});
  hud->sceneObject().addComponent<BackKeyPause>();  // Escape (the phone's back key) taps it
  auto& modes = hud->sceneObject().addComponent<ModeHud>();
  modes.MissionOnly = {gm.TotalZombie->sceneObject(), zombies.sceneObject(), gm._WaveCounter->sceneObject(),
                       wave.sceneObject()};
  modes.SurvivalOnly = {gm.TotalKill->sceneObject()};
}

// The two sets' on-screen controls (stick, fire and reload buttons, and the
// grenade button both sets share), each set with its own health (the body's
// hundred, or the game's own controller's thousand shown in tenths, with its
// pain overlay), and the switch between the sets. The controls show while
// the player plays by touch (TouchControls).
void buildControlSets(MenuBuilder& ui, Transform* hud, const PlayerParts& player) {
  // The on-screen grenade button throws; the thrown grenade counts itself.
  Button& grenade = ui.button("Grenade", hud, "Grenade", kGrenadeButtonAt,
                              {call(*player.grenades, [](FrameworkWeapon& g) { g.throwOne(); })}, {120, 50});
  SceneObject& assault = ui.panel("AssaultControls", hud, true, kFullScreen, Color::clear());
  Image& fire = ui.image("FireButton", &assault.transform(), "fire", kFireButtonAt, {110, 110});
  Image& reload = ui.image("ReloadButton", &assault.transform(), "reload", kReloadButtonAt, {70, 70});
  Image& stick = ui.image("MoveStick", &assault.transform(), "stick", kMoveStickAt, {160, 160});
  player.body->hitPointTexts.push_back(ui.text("Health", &assault.transform(), "100", {-520, 200}));
  // The framework guns' rounds (the game's own guns draw theirs in the overlay),
  // beside the reload button. Not a touch control: it always shows.
  auto& ammo = ui.world().createObject("AmmoCounter", &assault.transform()).addComponent<AmmoCounter>();
  ammo.arsenal = Ref<PlayerArsenal>(player.harrowCamera->sceneObject().getComponent<PlayerArsenal>());
  ammo.text = ui.text("Ammo", &assault.transform(), "", kAmmoAt);
  SceneObject& exective = ui.panel("ExectiveControls", hud, false, kFullScreen, Color::clear());
  buildControllerHealth(ui, &exective.transform(), *player.walker);
  Image& exectiveFire = ui.image("ExectiveFireButton", &exective.transform(), "fire", kFireButtonAt, {110, 110});
  Image& exectiveStick = ui.image("ExectiveMoveStick", &exective.transform(), "stick", kMoveStickAt, {160, 160});
  auto& controls = ui.world().createObject("PlayerControl").addComponent<PlayerControl>();
  controls.HarrowControl = *player.harrowCamera;
  controls.KestrelControl = *player.kestrel;
  controls.HarrowControlUI = assault;
  controls.KestrelControlUI = exective;
  hud->sceneObject().addComponent<TouchControls>().Controls = {
      grenade.sceneObject(), fire.sceneObject(),         reload.sceneObject(),
      stick.sceneObject(),   exectiveFire.sceneObject(), exectiveStick.sceneObject()};
}

// The wave banner and alert, the fade and the health top-up sign.
void buildBanners(MenuBuilder& ui, Transform* canvas, GameManager& gm) {
  gm.WaveImg = ui.image("WaveImg", canvas, "wave_banner", {0, 200}, {400, 80}).sceneObject();
  gm.WaveImg->setActive(false);
  gm._AlertSign = ui.image("AlertSign", canvas, "alert", {0, 120}, {120, 120}, Color::red());
  gm._AlertSign->sceneObject().setActive(false);
  gm.FadeImg = ui.image("FadeImg", canvas, "", {0, 0}, kFullScreen, Color::black());
  // Beside the health it tops up.
  gm.HealthPlus = ui.image("HealthPlus", canvas, "health_plus", {-440, 196}, {48, 48}, Color::green()).sceneObject();
  gm.HealthPlus->setActive(false);
}

// Combat feedback: the damage arrow and the head-shot banner.
void buildCombatFeedback(MenuBuilder& ui, Transform* canvas, const PlayerParts& player) {
  auto& arrow = ui.world().createObject("DamageIndicator", canvas).addComponent<IndicatorDamage>();
  Image& arrowImage = ui.image("DamageArrow", canvas, "damage_arrow", {0, 0}, {80, 200}, {1, 0, 0, 0.8f});
  arrow.indicator = Ref<RectTransform>(arrowImage.sceneObject().getComponent<RectTransform>());
  arrow.player = Ref<Transform>(player.object->transform());
  arrowImage.sceneObject().setActive(false);
  // Where the sounds out of sight come from, when the options ask.
  auto& cues = ui.world().createObject("SoundCues", canvas).addComponent<SoundCues>();
  for (int i = 0; i < 4; ++i) {
    Image& mark = ui.image("SoundCue" + std::to_string(i), canvas, "sound_wave", {0, 0}, {56, 36}, {1, 0.85f, 0.3f, 1});
    mark.sceneObject().setActive(false);
    cues.Marks.emplace_back(mark.sceneObject().getComponent<RectTransform>());
  }
  auto& headShot = ui.world().createObject("HeadShot", canvas).addComponent<HeadShot>();
  headShot.headshot = ui.image("HeadShotBanner", canvas, "headshot", {0, 150}, {300, 80}).sceneObject();
  headShot.headshot->setActive(false);
}

void buildSoundSwitch(MenuBuilder& ui, Transform* hud, GameManager& gm) {
  auto& sound = gm.sceneObject().addComponent<Sound>();
  sound.SoundOn = ui.button("SoundOn", hud, "Sound on", {-560, 320},
                            {call(sound, [](Sound& s) { s.AudioController(true); })}, {140, 50})
                      .sceneObject();
  sound.SoundOff = ui.button("SoundOff", hud, "Sound off", {-560, 320},
                             {call(sound, [](Sound& s) { s.AudioController(false); })}, {140, 50})
                       .sceneObject();
}

}  // namespace

void buildPlayerHud(MenuBuilder& ui, Transform* canvas, PlayerBody& body) {
  body.crosshair = ui.image("Crosshair", canvas, "crosshair", {0, 0}, {24, 24}).sceneObject();
  body.crosshair->addComponent<CrosshairTint>();
  body.painFade = ui.image("PainFade", canvas, "", {0, 0}, kFullScreen, {0.6f, 0, 0, 0.3f}).sceneObject();
  body.painFade->setActive(false);
  // The number above the caption is each control set's own (buildControlSets).
  ui.caption("HealthCaption", canvas, "Health", {-520, 176});
  // A round that lands marks the crosshair; hurt reddens the screen's edges.
  auto& marker = ui.world().createObject("HitMarker", canvas).addComponent<HitMarker>();
  marker.marker = ui.image("HitMarkerImage", canvas, HitMarker::spriteOf(HitMarker::Kind::Hit), {0, 0}, {44, 44});
  auto& hurt = ui.world().createObject("HurtScreen", canvas).addComponent<HurtScreen>();
  hurt.body = Ref<PlayerBody>(body);
  hurt.edge = ui.image("HurtEdge", canvas, "blood", {0, 0}, kFullScreen, {0.75f, 0, 0, 0});
}

void buildLevelHud(MenuBuilder& ui, Transform* canvas, GameManager& gm, const PlayerParts& player) {
  SceneObject& hud = ui.panel("Controls", canvas, true, kFullScreen, Color::clear());
  buildCounters(ui, &hud.transform(), gm);
  buildControlSets(ui, &hud.transform(), player);
  buildBanners(ui, canvas, gm);
  buildCombatFeedback(ui, canvas, player);
  buildSoundSwitch(ui, &hud.transform(), gm);
  // The frame rate, when the settings ask for it.
  const bool showRate = GameSettings::of(ui.world()).getBool("video.show_fps");
  buildFrameRateLabel(ui, &hud.transform()).sceneObject().setActive(showRate);
}

void buildControllerHealth(MenuBuilder& ui, Transform* parent, playercontroller& walker) {
  SceneObject& pain = ui.widget("PainFlash", parent, {0, 0}, kFullScreen);
  auto& flash = pain.addComponent<RawImage>();
  flash.texture = "blood";
  flash.color = {0.7f, 0.05f, 0.05f, 0.85f};  // the controller fades it in with the hurt
  walker.painflashtexture = flash;
  walker.healthtext = ui.text("ExectiveHealth", parent, "100", {-520, 200});
}

Text& buildFrameRateLabel(MenuBuilder& ui, Transform* parent) {
  Text& label = ui.text("FrameRate", parent, "", {-520, 130}, 18, Color::green());
  SceneObject& o = label.sceneObject();
  auto& location = o.addComponent<ScreenMarkerLocation>();
  location.label = label;
  location.setEnabled(false);  // a label on the HUD, not a marker in the world
  o.addComponent<MarkerFPS>().LocationScript = location;
  return label;
}

}  // namespace rw::content
