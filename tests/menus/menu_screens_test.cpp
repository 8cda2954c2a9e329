// What the menus show and where, as the desktop lays them out: on every
// panel the buttons that can be tapped at once never cover each other, the
// guide's hints never cover each other nor run off the screen, its arrows
// point at their buttons, and the showroom's stage turns the chosen gun.
#include <cmath>
#include <functional>

#include "MenuFixture.h"
#include "content/menus/MenuScenes.h"
#include "menus/GunTurntable.h"
#include "menus/MenuManager.h"
#include "menus/UIManager.h"
#include "platform/desktop/UiLayout.h"
#include "platform/ui/HudSettings.h"
#include "platform/ui/RectTransform.h"

namespace rw::test {
namespace {

constexpr float kW = 1280, kH = 720;

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool inside(const Rect& r, float margin) {
  return r.x >= margin && r.y >= margin && r.x + r.width <= kW - margin && r.y + r.height <= kH - margin;
}
bool isAncestor(const SceneObject& a, const SceneObject& b) {
  for (const Transform* t = b.transform().parent(); t; t = t->parent())
    if (&t->sceneObject() == &a) return true;
  return false;
}

class MenuScreensTest : public MenuTest {
 protected:
  void SetUp() override { content::registerMenuScenes(world().scenes()); }
  void load(const char* scene) {
    store().setString("SelectPlayer", "Select");  // a returning player: no survivor card over the menu
    world().scenes().loadNow(scene);
    tw.frames(1);
    EventSystem::click(world(), "DailyRewardClose");  // the prize calendar that opens by itself
    tw.frames(1);
  }
  std::vector<WidgetBox> boxes() { return UiLayout::build(world(), kW, kH); }
  // Every pair of usable buttons on screen that cover each other.
  std::vector<std::string> coveringButtons() {
    std::vector<const WidgetBox*> usable;
    const auto all = boxes();
    for (const WidgetBox& b : all)
      if (const Button* button = b.object->getComponent<Button>(); button && button->usable()) usable.push_back(&b);
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < usable.size(); ++i)
      for (std::size_t j = i + 1; j < usable.size(); ++j) {
        const SceneObject &a = *usable[i]->object, &b = *usable[j]->object;
        if (isAncestor(a, b) || isAncestor(b, a)) continue;  // a full-screen panel that is a button
        if (overlaps(usable[i]->rect, usable[j]->rect)) pairs.push_back(a.name() + " / " + b.name());
      }
    return pairs;
  }
};

TEST_F(MenuScreensTest, NoTwoButtonsOfAMainMenuPanelCoverEachOther) {
  for (bool everything : {false, true}) {
    if (everything) {
      store().setString("LevelUnlock", "Unlock");
      for (const char* gun : {"AK47", "ShotGun", "M4", "ScarL", "RailGun", "BeamGun", "FlameGun"}) store().setInt(gun, 1);
    }
    load(content::scene::kMainMenuName);
    for (std::size_t panel = 0; panel < UIManager::instance()->Refrences.size(); ++panel) {
      UIManager::instance()->EnablePanels(static_cast<int>(panel));
      tw.frames(2);
      EXPECT_EQ(coveringButtons(), std::vector<std::string>{})
          << UIManager::instance()->Refrences[panel]->name() << (everything ? ", all open" : ", fresh");
    }
  }
}

// The shop's selected-gun badge sits on its own gun's button, whichever row.
TEST_F(MenuScreensTest, TheSelectedBadgeSitsOnItsOwnGunsButton) {
  load(content::scene::kMainMenuName);
  UIManager::instance()->EnablePanels(4);
  for (const content::GunRow* gun : content::shopGuns()) {
    SCOPED_TRACE(gun->name);
    SceneObject* badge = nullptr;
    for (Image* image : world().findAll<Image>(true))
      if (image->name() == std::string("Selected") + gun->name) badge = &image->sceneObject();
    ASSERT_TRUE(badge);
    badge->setActive(true);
    tw.frames(1);
    const auto all = boxes();
    const WidgetBox *b = nullptr, *button = nullptr;
    for (const WidgetBox& box : all) {
      if (box.object == badge) b = &box;
      if (box.object->name() == gun->name && box.object->getComponent<Button>()) button = &box;
    }
    ASSERT_TRUE(b && button);
    const Vec2 centre{b->rect.x + b->rect.width / 2, b->rect.y + b->rect.height / 2};
    EXPECT_TRUE(centre.x > button->rect.x && centre.x < button->rect.x + button->rect.width &&
                centre.y > button->rect.y && centre.y < button->rect.y + button->rect.height);
    badge->setActive(false);
  }
}

TEST_F(MenuScreensTest, NoTwoButtonsOfATrainerPanelCoverEachOther) {
  load(content::scene::kTrainerMenuName);
  for (std::size_t panel = 0; panel < MenuManager::Instance()->Refrences.size(); ++panel) {
    MenuManager::Instance()->EnablePanel(static_cast<int>(panel));
    tw.frames(2);
    EXPECT_EQ(coveringButtons(), std::vector<std::string>{}) << MenuManager::Instance()->Refrences[panel]->name();
  }
}

// Every step of the guide at once: each hint in its own place, all of them
// on the screen with room to spare, none over the showroom's buttons.
TEST_F(MenuScreensTest, TheGuidesHintsStandApartAndOnTheScreen) {
  for (const char* key : {"PlayChallengeMode", "BuySniper", "ShowGeneric"}) store().setString(key, "");
  load(content::scene::kTrainerMenuName);
  MenuManager::Instance()->EnablePanel(7);
  tw.frames(1);
  std::vector<const WidgetBox*> hints;
  const auto all = boxes();
  for (const WidgetBox& b : all) {
    const std::string& name = b.object->name();
    const bool hint = name.ends_with("Hint") || name == "GenericMissions";
    if (hint && !b.object->getComponent<Text>()) hints.push_back(&b);
  }
  ASSERT_EQ(hints.size(), 4u) << "welcome, challenge, sniper and missions";
  for (std::size_t i = 0; i < hints.size(); ++i) {
    EXPECT_TRUE(inside(hints[i]->rect, 12)) << hints[i]->object->name();
    for (std::size_t j = i + 1; j < hints.size(); ++j)
      EXPECT_FALSE(overlaps(hints[i]->rect, hints[j]->rect))
          << hints[i]->object->name() << " / " << hints[j]->object->name();
    for (const WidgetBox& b : all) {
      const Button* button = b.object->getComponent<Button>();
      if (button && button->usable()) {
        EXPECT_FALSE(overlaps(hints[i]->rect, b.rect)) << hints[i]->object->name() << " over " << b.object->name();
      }
    }
  }
}

// The guide's arrows are pictures next to the buttons they point at, and go
// with their panel.
TEST_F(MenuScreensTest, TheGuidesArrowsPointAtTheirButtons) {
  struct Case {
    const char* step;  // what the store holds for the step
    const char *arrow, *target;
    bool down;  // pointing down at the target, else left at it
  };
  for (const Case& c : {Case{"", "WelcomeArrow", "TrainerPlay", true},
                        Case{"FirstTimeDone", "BuyGunArrow", "TrainerGuns", false}}) {
    SCOPED_TRACE(c.arrow);
    if (*c.step) store().setString(c.step, "");
    load(content::scene::kTrainerMenuName);
    MenuManager::Instance()->EnablePanel(0);
    tw.frames(1);
    const auto all = boxes();
    const auto find = [&](const char* name) -> const WidgetBox* {
      for (const WidgetBox& b : all)
        if (b.object->name() == name) return &b;
      return nullptr;
    };
    const WidgetBox* arrow = find(c.arrow);
    const WidgetBox* target = find(c.target);
    ASSERT_TRUE(arrow && target);
    EXPECT_TRUE(arrow->object->getComponent<Image>()) << "a picture, not a letter";
    const Rect &a = arrow->rect, &t = target->rect;
    if (c.down) {
      EXPECT_GE(a.x + a.width / 2, t.x);
      EXPECT_LE(a.x + a.width / 2, t.x + t.width);
      EXPECT_LE(a.y + a.height, t.y);
      EXPECT_GT(a.y + a.height, t.y - 30) << "right above it";
    } else {
      EXPECT_GE(a.y + a.height / 2, t.y);
      EXPECT_LE(a.y + a.height / 2, t.y + t.height);
      EXPECT_GE(a.x, t.x + t.width);
      EXPECT_LT(a.x, t.x + t.width + 30) << "right beside it";
    }
    MenuManager::Instance()->EnablePanel(7);
    tw.frames(1);
    EXPECT_FALSE(arrow->object->activeInHierarchy()) << "not over the showroom";
  }
}

TEST_F(MenuScreensTest, TheShowroomStageTurnsTheChosenGunWithItsNameAndPrice) {
  load(content::scene::kTrainerMenuName);
  const auto shown = [&](const std::string& name) {
    SceneObject* o = world().find(name);
    return o && o->activeInHierarchy();
  };
  EXPECT_FALSE(shown("ShowroomCamera")) << "no stage before the showroom";
  tw.click("TrainerGuns");
  EXPECT_TRUE(shown("ShowroomCamera")) << "the stage lights up with the showroom";
  EXPECT_FALSE(shown("TrainerBackground")) << "the flat backdrop would hide the stage";
  const auto text = [&](const std::string& name) {
    return shown(name) ? world().find(name)->getComponent<Text>()->text : std::string("(hidden)");
  };
  // The pistol turns as the catalogue models it; the sniper, which it has
  // no model of, as its silhouette.
  struct Case {
    const char *button, *gun, *price;
    bool modelled;
  };
  for (const Case& c :
       {Case{"GunPistol", "Pistol", "Free", true}, Case{"GunSniper", "Sniper", "Price: 500 coins", false}}) {
    SCOPED_TRACE(c.gun);
    tw.click(c.button);
    tw.frames(1);
    const std::string stand = std::string("ShowroomGun") + c.gun;
    EXPECT_EQ(text(stand + "Name"), c.gun);
    EXPECT_EQ(text(stand + "Price"), c.price);
    EXPECT_EQ(text("ShowroomGunUziName"), "(hidden)") << "one gun on the stage";
    EXPECT_FALSE(shown("ShowroomGunUziModel"));
    EXPECT_EQ(shown(stand + "Model"), c.modelled);
    EXPECT_EQ(shown(stand + "Picture"), !c.modelled);
    // It turns, in real time: the menu's clock may stand still.
    world().time().setTimeScale(0);
    auto& turntable = *world().find(stand)->getComponent<GunTurntable>();
    const float angle = turntable.angle();
    const Transform& turned = c.modelled ? world().find(stand + "Model")->transform() : turntable.Picture->transform();
    const Quat rotation = turned.rotation();
    const float width = turned.localScale().x;
    tw.run(1);
    EXPECT_NEAR(turntable.angle(), angle + turntable.DegreesPerSecond, 1);
    if (c.modelled)
      EXPECT_LT(std::abs(glm::dot(turned.rotation(), rotation)), 0.99f) << "the model turns";
    else
      EXPECT_NE(turned.localScale().x, width) << "the silhouette narrows and widens as it turns";
    world().time().setTimeScale(1);
  }
  tw.click("ShowroomBack");
  EXPECT_FALSE(shown("ShowroomCamera"));
  EXPECT_TRUE(shown("TrainerBackground"));
}

// The showroom's cheer after the M4 is bought is spoken; its words show
// while the options keep subtitles on.
TEST_F(MenuScreensTest, TheShowroomsSpokenLinesHaveSubtitles) {
  for (bool subtitles : {true, false}) {
    SCOPED_TRACE(subtitles);
    for (const auto& e : store().entries()) store().deleteKey(e.key);
    store().setString("FirstTimeDone", "");
    store().setInt("Coins", 1000);
    world().getOrProvide<HudSettings>().subtitles = subtitles;
    load(content::scene::kTrainerMenuName);
    tw.click("TrainerGuns");
    tw.click("BuyGun");
    tw.click("ConfirmBuy");
    tw.frames(1);
    SceneObject* line = world().find("SubtitleLine");
    EXPECT_EQ(line != nullptr, subtitles);
    if (line) {
      EXPECT_EQ(line->getComponent<Text>()->text, "That's a beauty!");
    }
    tw.run(3);
    EXPECT_FALSE(world().find("SubtitleLine")) << "gone after a while";
  }
}

}  // namespace
}  // namespace rw::test
