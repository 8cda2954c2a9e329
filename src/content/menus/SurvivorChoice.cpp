#include "content/menus/SurvivorChoice.h"

#include "content/MenuBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "player/PlayerSelect.h"

namespace rw::content {

void buildSurvivorChoice(MenuBuilder& ui, Transform* canvas, Transform* home) {
  SceneObject& holder = ui.world().createObject("SurvivorChoice", canvas);
  // The card, over everything else the menu shows at start (the daily
  // prize too), hiding it wholly so the two do not read as one.
  SceneObject& card = ui.panel("SurvivorCard", canvas, true, kFullScreen, {kPanelShade.r, kPanelShade.g, kPanelShade.b, 1});
  Transform* c = &card.transform();
  ui.text("SurvivorTitle", c, "SURVIVOR", {0, 250}, 48);
  // His card: a monogram on rust, as scrawled on a door.
  Image& portrait = ui.image("SurvivorPortrait", c, "", {-260, 20}, {220, 260}, {0.36f, 0.17f, 0.1f, 1});
  ui.text("SurvivorMonogram", &portrait.transform(), "K", {0, 10}, 120, {0.85f, 0.8f, 0.7f, 1});
  ui.text("SurvivorName", c, "KESTREL", {160, 110}, 40);
  ui.text("SurvivorStory", c, "Stayed when the city emptied. Knows every roof and ladder in it.", {160, 40}, 20,
          {0.8f, 0.8f, 0.75f, 1});
  Text& ready = ui.text("SurvivorReady", c, "", {160, -150}, 22, {1, 0.72f, 0.2f, 1});
  auto& select = holder.addComponent<PlayerSelect>();
  ui.button("SelectPlayer", c, "Take him", {160, -60},
            {call(select, [](PlayerSelect& p) { p.SelectPlayer(); }),
             call(ready, [](Text& t) { t.setText("Gearing up..."); })});
  // What the home panel shows once he is chosen.
  SceneObject& badge = ui.widget("SurvivorBadge", home, {-520, 300}, {200, 60});
  Image& icon = ui.image("SurvivorBadgeIcon", &badge.transform(), "", {-70, 0}, {40, 48}, {0.36f, 0.17f, 0.1f, 1});
  ui.text("SurvivorBadgeMonogram", &icon.transform(), "K", {0, 2}, 26, {0.85f, 0.8f, 0.7f, 1});
  ui.text("SurvivorBadgeName", &badge.transform(), "KESTREL", {20, 0}, 22);
  Text& line = ui.text("SurvivorLine", home, "Kestrel is ready. The waves are not.", {0, 190}, 20,
                       {0.75f, 0.75f, 0.7f, 1}, 600);  // one line under the title, clear of Play
  select.Refernce = {Ref<SceneObject>(card), Ref<SceneObject>(badge), Ref<SceneObject>(line.sceneObject())};
  // The store decides what shows from the start.
  badge.setActive(false);
  line.sceneObject().setActive(false);
}

}  // namespace rw::content
