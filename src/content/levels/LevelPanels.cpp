#include "content/levels/LevelPanels.h"

#include <string>

#include "content/MenuBuilder.h"
#include "level/GameManager.h"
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
// "Got it" button, and a dark plate behind its hint.
struct Prompt {
  const char* words;
  const char* button;  // what GamePlayTutorial.CheckButton is told
  const char* hintName;
  const char* hint;
  Vec2 card, plate;
};
constexpr Prompt kPrompts[2] = {
    {"Move with the left stick or W A S D and look with the mouse. Tap the red button, or the left mouse "
     "button, to shoot.",
     "next1", "TutorialHint1", "Tap to shoot", {-320, 60}, {200, -330}},
    {"Tap Grenade, or G, to throw a grenade. The round button, or R, reloads.", "next2", "TutorialHint2",
     "Throw a grenade", {320, 60}, {330, -140}},
};
// Two arrows a prompt, at the controls it explains: the arrow picture points
// down; turned -90 degrees it points left.
struct Pointer {
  Vec2 at;
  float turn;
};
constexpr Pointer kPointers[4] = {{{-380, -250}, -90}, {{612, -300}, -90}, {{560, -135}, 0}, {{400, -255}, 0}};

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
    SceneObject& panel = ui.panel("TutorialPanel" + std::to_string(k), canvas, true,
                                  card ? Vec2{560, 190} : Vec2{280, 44}, {0, 0, 0, 0.7f});
    panel.getComponent<RectTransform>()->anchoredPosition = card ? prompt.card : prompt.plate;
    if (card) {
      Text& words = ui.text("TutorialWords" + std::to_string(k), &panel.transform(), prompt.words, {0, 30}, 22);
      words.sceneObject().getComponent<RectTransform>()->sizeDelta = {520, 100};
    }
    tutorial.BlackPanels.push_back(panel);
    Image& arrow = ui.image("TutorialArrow" + std::to_string(k), canvas, "arrow", kPointers[k].at, {60, 60});
    arrow.sceneObject().getComponent<RectTransform>()->setRotationZ(kPointers[k].turn);
    tutorial.Arrows.push_back(arrow.sceneObject());
  }
  for (int k = 0; k < 2; ++k) {
    const std::string button = kPrompts[k].button;
    ui.button(button, &tutorial.BlackPanels[static_cast<std::size_t>(2 * k)]->transform(), "Got it", {0, -55},
              {call(tutorial, [button](GamePlayTutorial& t) { t.CheckButton(button); })}, {140, 50});
  }
  std::vector<Ref<SceneObject>> hints;
  for (const Prompt& prompt : kPrompts) hints.emplace_back(ui.text(prompt.hintName, canvas, prompt.hint, prompt.plate).sceneObject());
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
