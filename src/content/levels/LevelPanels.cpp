#include "content/levels/LevelPanels.h"

#include <string>

#include "content/MenuBuilder.h"
#include "level/GameManager.h"
#include "content/levels/LevelHud.h"
#include "content/menus/OptionsScreen.h"
#include "level/DeviceCue.h"
#include "level/GamePlayTutorial.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw::content {

namespace {

constexpr Vec2 kResultPanelSize{600, 400};
constexpr Color kShade{0, 0, 0, 0.6f};

// One of the tutorial's two prompts: a dark card with its words and its
// "Got it" button, and a dark plate behind its hint. The cards stand at the
// view's sides, clear of its middle and the crosshair, so a new player can
// fight while reading them; each hint sits by the control it names.
struct Prompt {
  const char* words;
  const char* button;  // what GamePlayTutorial.CheckButton is told
  const char* hintName;
  const char* hint;
  Vec2 card, plate;
};
constexpr Vec2 kCardSize{400, 190};
constexpr Vec2 kPlateSize{210, 36};
constexpr Prompt kPrompts[2] = {
    {"Move with the left stick or W A S D and look with the mouse. Tap the red button, or the left mouse "
     "button, to shoot.",
     "next1", "TutorialHint1", "Tap to shoot", {-415, 30}, {405, -205}},
    {"Tap Grenade, or G, to throw a grenade. The round button, or R, reloads.", "next2", "TutorialHint2",
     "Throw a grenade", {415, 30}, {325, -150}},
};
// Two arrows a prompt, each right by the control it explains and pointing
// at it: the arrow picture points down; turned -90 degrees it points left,
// 90 right. With a keyboard or a controller a key cap at the control's
// place names the key or button to press (DeviceCue).
struct Pointer {
  Vec2 at;
  float turn;
  Vec2 control;  // where the control stands
  Vec2 keySize;  // its key cap
  const char* action;
};
constexpr Pointer kPointers[4] = {
    {{-375, -250}, -90, kMoveStickAt, {170, 54}, "Move"},
    {{540, -212}, 0, kFireButtonAt, {150, 54}, "Fire1"},
    {{470, -150}, 90, kGrenadeButtonAt, {110, 50}, "Grenade"},
    {{405, -252}, 0, kReloadButtonAt, {90, 50}, "Reload"},
};
constexpr Vec2 kArrowSize{44, 44};

// A tutorial arrow with its key cap, as one object the tutorial hides.
SceneObject& tutorialArrow(MenuBuilder& ui, Transform* canvas, int k) {
  const Pointer& p = kPointers[k];
  const std::string name = "TutorialArrow" + std::to_string(k);
  SceneObject& arrow = ui.world().createObject(name, canvas);
  Image& pointer = ui.image(name + "Pointer", &arrow.transform(), "arrow", p.at, kArrowSize);
  pointer.sceneObject().getComponent<RectTransform>()->setRotationZ(p.turn);
  SceneObject& key = ui.image(name + "Key", &arrow.transform(), "keycap", p.control, p.keySize).sceneObject();
  auto& cue = arrow.addComponent<DeviceCue>();
  cue.Action = p.action;
  cue.Key = key;
  cue.KeyText = ui.text(name + "KeyText", &key.transform(), "", {0, 0}, 22, Color::white(), p.keySize.x - 8);
  return arrow;
}

// What a result panel's button presses on the controller.
std::function<void()> press(GameManager& gm, const char* name) {
  return call(gm, [n = std::string(name)](GameManager& g) { g.buttons(n); });
}

// Heights of a result panel's title, coins caption and coins.
struct PanelLines {
  float title, caption, coins;
};
constexpr PanelLines kSuccessLines{140, 95, 60};
constexpr PanelLines kLines{150, 122, 90};

// A result panel: its title and the coins the level has brought so far.
SceneObject& resultPanel(MenuBuilder& ui, Transform* canvas, GameManager& gm, const std::string& name,
                         const std::string& title, Color tint, PanelLines lines) {
  SceneObject& panel = ui.panel(name + "Panel", canvas, true, kResultPanelSize, tint);
  Transform* p = &panel.transform();
  ui.text(name + "Title", p, title, {0, lines.title}, 36);
  ui.caption(name + "RewardCaption", p, "Coins this level", {0, lines.caption});
  gm.RewardText.push_back(ui.text(name + "Reward", p, "0", {0, lines.coins}, 30));
  return panel;
}

}  // namespace

std::vector<Ref<SceneObject>> buildTutorial(MenuBuilder& ui, Transform* canvas, GameManager& gm) {
  auto& tutorial = gm.sceneObject().addComponent<GamePlayTutorial>();
  for (int k = 0; k < 4; ++k) {
    const Prompt& prompt = kPrompts[k / 2];
    const bool card = k % 2 == 0;
    SceneObject& panel = ui.panel("TutorialPanel" + std::to_string(k), canvas, true, card ? kCardSize : kPlateSize,
                                  {0, 0, 0, card ? 0.72f : 0.6f});
    panel.getComponent<RectTransform>()->anchoredPosition = card ? prompt.card : prompt.plate;
    if (card) {
      ui.text("TutorialWords" + std::to_string(k), &panel.transform(), prompt.words, {0, 28}, 21,
              Color::white(), kCardSize.x - 28)
          .sceneObject()
          .getComponent<RectTransform>()
          ->sizeDelta.y = 120;
    }
    tutorial.BlackPanels.push_back(panel);
    tutorial.Arrows.push_back(tutorialArrow(ui, canvas, k));
  }
  for (int k = 0; k < 2; ++k) {
    const std::string button = kPrompts[k].button;
    ui.button(button, &tutorial.BlackPanels[static_cast<std::size_t>(2 * k)]->transform(), "Got it",
              {0, -kCardSize.y / 2 + 32}, {call(tutorial, [button](GamePlayTutorial& t) { t.CheckButton(button); })},
              {140, 46});
  }
  std::vector<Ref<SceneObject>> hints;
  for (const Prompt& prompt : kPrompts)
    hints.emplace_back(
        ui.text(prompt.hintName, canvas, prompt.hint, prompt.plate, 22, Color::white(), kPlateSize.x).sceneObject());
  return hints;
}

void buildResultPanels(MenuBuilder& ui, Transform* canvas, GameManager& gm,
                       const std::vector<Ref<SceneObject>>& tutorialHints) {
  SceneObject& backdrop = ui.panel("Backdrop", canvas, true, kFullScreen, kShade);

  SceneObject& success = resultPanel(ui, canvas, gm, "Success", "Level complete", {0.1f, 0.3f, 0.1f, 0.9f}, kSuccessLines);
  ui.button("Next", &success.transform(), "Next", {0, -100}, {press(gm, "Next")});

  SceneObject& failure = resultPanel(ui, canvas, gm, "Fail", "You died", {0.35f, 0.05f, 0.05f, 0.9f}, kLines);
  Transform* f = &failure.transform();
  ui.button("Yes", f, "Revive", {-130, 10}, {press(gm, "Yes")});
  Button& skip = ui.button("SkipLevel", f, "Skip level", {130, 10}, {press(gm, "SkipLevel")});
  ui.button("Restart", f, "Restart", {-130, -80}, {press(gm, "Restart")});
  ui.button("Main", f, "Menu", {130, -80}, {press(gm, "Main")});

  SceneObject& pause = resultPanel(ui, canvas, gm, "Pause", "Paused", {0.1f, 0.1f, 0.15f, 0.9f}, kLines);
  Transform* p = &pause.transform();
  ui.button("Resume", p, "Resume", {0, 10}, {press(gm, "Resume")});
  ui.button("Restart", p, "Restart", {-130, -80}, {press(gm, "Restart")});
  ui.button("Main", p, "Menu", {130, -80}, {press(gm, "Main")});
  // The options take the pause panel's place and give it back.
  const Ref<SceneObject> paused(pause);
  const Ref<SceneObject> options(buildOptionsScreen(ui, canvas, "PauseOptionsPanel", [paused] {
    if (SceneObject* o = paused.get()) o->setActive(true);
  }));
  ui.button("PauseOptions", p, "Options", {0, -160}, {[options, paused] {
              if (SceneObject* o = options.get()) o->setActive(true);
              if (SceneObject* o = paused.get()) o->setActive(false);
            }});

  SceneObject& banner = ui.panel("SuccessBanner", canvas, true, {600, 120}, {0.1f, 0.4f, 0.1f, 0.8f});
  ui.text("BannerText", &banner.transform(), "Mission complete!", {0, 0}, 40);
  // The failure sequence hides this one when the failure panel comes up.
  SceneObject& hint = ui.panel("ReviveHint", canvas, true, {500, 80}, kShade);
  ui.text("ReviveHintText", &hint.transform(), "Revive to keep your kills", {0, 0}, 24);

  gm.Refrences = {backdrop, success, failure, pause, banner, hint};
  gm.SkipLevel = {skip.sceneObject()};
  gm.SkipLevel.insert(gm.SkipLevel.end(), tutorialHints.begin(), tutorialHints.end());
}

}  // namespace rw::content
