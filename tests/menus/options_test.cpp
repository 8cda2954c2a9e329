// The options screen: reached from the main menu and from the level's pause
// panel; every option reaches the game and the settings file at once; a
// binding changes by pressing, a clash is said and resolved; the file is
// read back at start, its bad values refused with their line and defaulted.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "MenuFixture.h"
#include "content/levels/LevelScenes.h"
#include "content/menus/MenuScenes.h"
#include "menus/PlayerOptions.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/ControlSettings.h"
#include "platform/input/TouchInput.h"
#include "platform/render/ViewSettings.h"
#include "platform/sdk/GameSettings.h"
#include "platform/ui/DisplaySettings.h"
#include "platform/ui/HudSettings.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// Works the options screen by clicks and key presses, and checks each change both in the live
// settings objects and in the settings file on disk. settingsFile() writes a private file, loads
// it as the world's GameSettings and applies it; openMenuOptions() then brings up the screen from
// the main menu. Tests that check the file call them in that order. The temporary directory is
// cleared before and after each test, so no settings carry over.
class OptionsTest : public MenuTest {
 protected:
  // The process id in the directory name keeps test processes running side by side out of each
  // other's files. Clearing it first covers leftovers of an earlier run that had the same id.
  OptionsTest()
      : file_(fs::temp_directory_path() / ("rotwave-options-" + std::to_string(::getpid())) / "settings.ini") {
    fs::remove_all(file_.parent_path());
  }
  ~OptionsTest() override { fs::remove_all(file_.parent_path()); }

  // The game's settings from `text` in a file of their own, applied as the
  // game's start applies them.
  void settingsFile(const std::string& text) {
    // The constructor removed this directory, and an ofstream does not create missing ones.
    fs::create_directories(file_.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // loadFile opens the same path.
    std::ofstream(file_) << text;
    // applyOptions receives only the world, so the settings have to be provided to it first.
    world().provide(std::make_unique<GameSettings>(GameSettings::loadFile(file_.string())));
    applyOptions(world());
  }
  // Reads from disk on each call, so it sees what the game has really written rather than what it
  // holds in memory. A file that can't be opened gives an empty string.
  std::string fileText() const {
    std::ifstream in(file_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Matches any part of the text, not a whole line, so a short key is also found inside a longer
  // one that ends the same way.
  bool fileHas(const std::string& line) const { return fileText().find(line) != std::string::npos; }
  void openMenuOptions() {
    content::registerMenuScenes(world().scenes());
    world().scenes().loadNow(content::scene::kMainMenuName);
    tw.frames(1);
    ASSERT_TRUE(tw.click("OptionsButton"));
    tw.frames(1);
  }
  // A missing object and an inactive one both give "(hidden)". An active one must carry a Text,
  // since the component is used without a check.
  std::string shown(const std::string& name) {
    SceneObject* o = world().find(name);
    return o && o->activeInHierarchy() ? o->getComponent<Text>()->text : "(hidden)";
  }
  ControlSettings& controls() { return ControlSettings::of(world()); }

  fs::path file_;
};

TEST_F(OptionsTest, ReachedFromTheMainMenuAndFromThePausePanel) {
  openMenuOptions();
  EXPECT_TRUE(world().find("OptionsPanel"));
  ASSERT_TRUE(tw.click("OptionsBack"));
  EXPECT_TRUE(world().find("HomePanel"));
  EXPECT_FALSE(world().find("OptionsPanel"));

  store().setString("Mode", "MissionMode");
  store().setInt("level", 1);
  content::registerLevelScenes(world().scenes());
  world().scenes().loadNow("GameScene");
  tw.frames(2);
  ASSERT_TRUE(tw.click("pause"));
  ASSERT_TRUE(tw.click("PauseOptions"));
  EXPECT_TRUE(world().find("PauseOptionsPanel"));
  ASSERT_TRUE(tw.click("OptionsBack"));
  EXPECT_FALSE(world().find("PauseOptionsPanel"));
  EXPECT_TRUE(world().find("PausePanel")) << "back to the pause panel";
  // Escape leaves the options too.
  ASSERT_TRUE(tw.click("PauseOptions"));
  // One press, held for a frame and then released, has to close the options alone. The pause panel
  // must still be there afterwards, so the same press may not also resume the level.
  tw.input().setKey("Escape", true);
  tw.frames(1);
  tw.input().setKey("Escape", false);
  tw.frames(1);
  EXPECT_FALSE(world().find("PauseOptionsPanel"));
  EXPECT_TRUE(world().find("PausePanel"));
}

// Each option: the button a player taps, what it changes in the game, and
// the line the settings file holds at once.
TEST_F(OptionsTest, EveryOptionReachesTheGameAndTheFileAtOnce) {
  // The comment line is there to show that saving keeps text the options don't own. Starting from
  // 1.0, one step up gives the 1.1 expected below.
  settingsFile("# mine\n[controls]\nlook_sensitivity = 1.0\n");
  openMenuOptions();
  struct Case {
    const char* tab;
    const char* button;
    std::function<bool(World&)> changed;
    const char* line;
  };
  // Rows run in order on one world and one file, so changes add up. The master volume row stands
  // before music and effects because "volume = 0.95" is also part of "music_volume = 0.95" and
  // would be found there once that line is written.
  const Case cases[] = {
      {"Controls", "LookSensitivityUp", [](World& w) { return ControlSettings::of(w).lookSensitivity == 1.1f; },
       "look_sensitivity = 1.1"},
      {"Controls", "InvertLook", [](World& w) { return ControlSettings::of(w).invertLook; }, "invert_look = yes"},
      {"Controls", "AimMode", [](World& w) { return !ControlSettings::of(w).holdToAim; }, "hold_to_aim = no"},
      {"Controls", "CrouchMode", [](World& w) { return ControlSettings::of(w).holdToCrouch; }, "hold_to_crouch = yes"},
      {"Controls", "TouchControls", [](World& w) { return ControlSettings::of(w).touchControlsAlways; },
       "always_touch_controls = yes"},
      {"Video", "FieldOfViewUp", [](World& w) { return w.getOrProvide<ViewSettings>().fieldOfView == 65; },
       "field_of_view = 65"},
      {"Video", "WindowSize", [](World& w) { return DisplaySettings::of(w).windowWidth == 1366; },
       "window_size = 1366x768"},
      {"Video", "Fullscreen", [](World& w) { return DisplaySettings::of(w).fullscreen; }, "fullscreen = yes"},
      {"Video", "Vsync", [](World& w) { return !DisplaySettings::of(w).vsync; }, "vsync = no"},
      {"Video", "FrameCap", [](World& w) { return DisplaySettings::of(w).frameCap == 0; }, "frame_cap = none"},
      {"Video", "Shadows", [](World& w) { return !DisplaySettings::of(w).shadows; }, "shadows = no"},
      {"Sound", "MasterVolumeDown", [](World& w) { return AudioSystem::of(w).masterVolume() == 0.95f; },
       "volume = 0.95"},
      {"Sound", "MusicVolumeDown",
       [](World& w) { return AudioSystem::of(w).channelVolume(AudioChannel::Music) == 0.95f; }, "music_volume = 0.95"},
      {"Sound", "EffectsVolumeDown",
       [](World& w) { return AudioSystem::of(w).channelVolume(AudioChannel::Effects) == 0.95f; },
       "effects_volume = 0.95"},
      {"Interface", "Crosshair",
       [](World& w) { return w.getOrProvide<HudSettings>().crosshair.b < 0.5f; }, "crosshair = Yellow"},
      {"Interface", "SoundCues", [](World& w) { return w.getOrProvide<HudSettings>().soundCues; }, "sound_cues = yes"},
      {"Interface", "Subtitles", [](World& w) { return !w.getOrProvide<HudSettings>().subtitles; }, "subtitles = no"},
  };
  for (const Case& c : cases) {
    // The tab comes first because the widgets of other tabs are hidden, as the master volume check
    // after the loop shows.
    ASSERT_TRUE(tw.click(std::string("OptionsTab") + c.tab)) << c.tab;
    ASSERT_TRUE(tw.click(c.button)) << c.button;
    EXPECT_TRUE(c.changed(world())) << c.button;
    EXPECT_TRUE(fileHas(c.line)) << c.button << " wrote:\n" << fileText();
  }
  EXPECT_TRUE(fileHas("# mine")) << "the player's own lines stay";
  EXPECT_EQ(shown("MasterVolumeValue"), "(hidden)") << "on another tab";
  tw.click("OptionsTabControls");
  EXPECT_EQ(shown("LookSensitivityValue"), "1.1");
  tw.click("OptionsTabSound");
  EXPECT_EQ(shown("MasterVolumeValue"), "95%");
  // The ends of a range hold.
  for (int i = 0; i < 30; ++i) tw.click("MasterVolumeDown");
  EXPECT_EQ(AudioSystem::of(world()).masterVolume(), 0);
  EXPECT_EQ(shown("MasterVolumeValue"), "0%");
}

TEST_F(OptionsTest, ABindingChangesByPressingAndAClashIsSaidAndResolved) {
  settingsFile("");
  openMenuOptions();
  tw.click("OptionsTabKeys");
  EXPECT_EQ(shown("KeyReloadLabel"), "R");
  ASSERT_TRUE(tw.click("KeyReload"));
  EXPECT_EQ(shown("KeyReloadLabel"), "Press a key...");
  tw.input().pressInput(InputDevice::KeyboardMouse, "G");
  tw.frames(2);
  // A clash swaps the two bindings: Reload takes G from Grenade, and Grenade gets the R that
  // Reload gave up, so neither action is left without a key.
  EXPECT_EQ(controls().inputs("Reload", InputDevice::KeyboardMouse), std::vector<std::string>{"G"});
  EXPECT_EQ(controls().inputs("Grenade", InputDevice::KeyboardMouse), std::vector<std::string>{"R"});
  EXPECT_EQ(shown("KeyReloadLabel"), "G");
  EXPECT_EQ(shown("KeyGrenadeLabel"), "R");
  EXPECT_EQ(shown("OptionsMessage"), "G was for Throw a grenade, which now has R");
  EXPECT_TRUE(fileHas("key_reload = G"));
  EXPECT_TRUE(fileHas("key_grenade = R"));

  // A controller's button for a controller's row; a key there is not heard.
  ASSERT_TRUE(tw.click("PadJump"));
  // Both presses arrive before the next frame. F comes from the wrong device for this row and is
  // passed over, so the message is about Y.
  tw.input().pressInput(InputDevice::KeyboardMouse, "F");
  tw.input().pressInput(InputDevice::Controller, "Y");
  tw.frames(2);
  EXPECT_EQ(shown("OptionsMessage"), "Y has a use of its own; press another");
  // No new click on PadJump: a refused button leaves the row listening, and the next press is
  // taken.
  tw.input().pressInput(InputDevice::Controller, "X");
  tw.frames(2);
  EXPECT_EQ(controls().inputs("Jump", InputDevice::Controller), std::vector<std::string>{"X"});
  // The same swap on the controller: X belonged to Reload, which receives Jump's former A.
  EXPECT_EQ(controls().inputs("Reload", InputDevice::Controller), std::vector<std::string>{"A"});
  EXPECT_TRUE(fileHas("pad_jump = X"));

  // Escape keeps the binding; the reset brings every one back.
  ASSERT_TRUE(tw.click("KeyJump"));
  tw.input().pressInput(InputDevice::KeyboardMouse, "Escape");
  tw.frames(2);
  EXPECT_EQ(controls().inputs("Jump", InputDevice::KeyboardMouse), std::vector<std::string>{"Space"});
  // Reload held G since the swap above, so finding R again, in the settings and in the file, shows
  // that the reset is saved as well.
  ASSERT_TRUE(tw.click("ResetControls"));
  EXPECT_EQ(controls().inputs("Reload", InputDevice::KeyboardMouse), std::vector<std::string>{"R"});
  EXPECT_TRUE(fileHas("key_reload = R"));
}

TEST_F(OptionsTest, TheFileIsReadBackAtStartAndBadValuesAreRefusedByLine) {
  settingsFile(
      "[controls]\n"
      "look_sensitivity = abc\n"
      "invert_look = yes\n"
      "hold_to_aim = no\n"
      "key_fire = F MouseLeft\n"
      "key_jump = Escape\n"
      "[video]\n"
      "field_of_view = 90\n"
      "[audio]\n"
      "volume = 5\n"
      "[hud]\n"
      "crosshair = Orange\n");
  EXPECT_EQ(controls().lookSensitivity, 1) << "refused: the default";
  EXPECT_TRUE(controls().invertLook);
  EXPECT_FALSE(controls().holdToAim);
  // One action can hold several inputs, separated by spaces in the file and kept in the order
  // written.
  EXPECT_EQ(controls().inputs("Fire1", InputDevice::KeyboardMouse), (std::vector<std::string>{"F", "MouseLeft"}));
  // Escape is refused as a binding here; while a row is listening it cancels instead. Jump
  // therefore keeps its default, Space.
  EXPECT_EQ(controls().inputs("Jump", InputDevice::KeyboardMouse), std::vector<std::string>{"Space"});
  EXPECT_EQ(world().getOrProvide<ViewSettings>().fieldOfView, 90);
  // Cutting 5 down to the top of the range would also give 1, so the log check below is what tells
  // a refusal from a clamp.
  EXPECT_EQ(AudioSystem::of(world()).masterVolume(), 1);
  EXPECT_EQ(world().getOrProvide<HudSettings>().crosshair.r, 0.9f);
  // Each refusal once, by its line.
  for (const char* where : {"settings.ini line 2: ", "settings.ini line 6: ", "settings.ini line 10: "}) {
    int said = 0;
    for (const std::string& line : tw.log().lines()) said += line.find(where) != std::string::npos;
    EXPECT_EQ(said, 1) << where;
  }
}

}  // namespace
}  // namespace rw::test
