// The drawings that stand in for the game's sprites: each name finds its
// drawing, and every drawing stays inside the rect it is given.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "platform/desktop/SpriteArt.h"

namespace rw {
namespace {

using Kind = SpriteArt::Kind;

struct Named {
  const char* name;
  Kind kind;
};

// Names as the HUD and the menus use them; the first word that fits wins.
constexpr Named kNames[] = {
    {"crosshair", Kind::Crosshair},   {"damage_arrow", Kind::DamageArrow}, {"arrow", Kind::Arrow},
    {"stick", Kind::Stick},           {"fire", Kind::Fire},                {"reload", Kind::Reload},
    {"health_plus", Kind::HealthPlus}, {"alert", Kind::Alert},             {"blood", Kind::Blood},
    {"wave_banner", Kind::WaveBanner}, {"headshot", Kind::HeadShotBanner}, {"bar_frame", Kind::BarFrame},
    {"bar_fill", Kind::BarFill},      {"power_gauge", Kind::PowerGauge},   {"menu_background", Kind::Background},
    {"prize_cash_3", Kind::PrizeCard}, {"coin", Kind::Coin},               {"gun_MP5", Kind::Gun},
    {"gun_Pistol", Kind::Gun},        {"gun_Knife", Kind::Gun},            {"badge_selected", Kind::Badge},
    {"sdk_panel_backdrop", Kind::Backdrop}, {"cart", Kind::Panel},         {"Rotwave", Kind::Panel},
    {"padlock", Kind::Padlock},       {"badge_cleared", Kind::Badge},      {"keycap", Kind::KeyCap},
    {"sound_wave", Kind::SoundWave},
};

TEST(SpriteArt, EachNameFindsItsDrawing) {
  for (const Named& n : kNames) EXPECT_EQ(SpriteArt::kindOf(n.name), n.kind) << n.name;
  EXPECT_EQ(SpriteArt::kindOf("PRIZE_Cash_1"), Kind::PrizeCard) << "letter case does not matter";
}

class SpriteArtDrawing : public ::testing::Test {
 protected:
  // A frame of a headless ImGui context sets up what draw lists share.
  SpriteArtDrawing() : context_(ImGui::CreateContext()), list_(ImGui::GetDrawListSharedData()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // as in the game: no window layout file is written
    io.DisplaySize = ImVec2(1280, 720);
    io.Fonts->Build();
    ImGui::NewFrame();
    list_._ResetForNewFrame();
    list_.PushClipRectFullScreen();
  }
  ~SpriteArtDrawing() override {
    ImGui::EndFrame();
    list_._ClearFreeMemory();
    ImGui::DestroyContext(context_);
  }
  ImGuiContext* context_;
  ImDrawList list_;
};

TEST_F(SpriteArtDrawing, EveryDrawingStaysInsideItsRect) {
  const Rect rects[] = {{100, 50, 200, 120}, {40, 30, 60, 160}};
  for (const Rect& r : rects) {
    // Lines and round edges may reach out by half their width and a pixel
    // of smoothing.
    const float margin = 0.07f * std::min(r.width, r.height) + 1.5f;
    for (const Named& n : kNames) {
      list_._ResetForNewFrame();
      list_.PushClipRectFullScreen();
      SpriteArt::draw(list_, r, n.name, Color::white());
      ASSERT_GT(list_.VtxBuffer.Size, 0) << n.name << " draws nothing";
      for (const ImDrawVert& v : list_.VtxBuffer) {
        EXPECT_GE(v.pos.x, r.x - margin) << n.name;
        EXPECT_LE(v.pos.x, r.x + r.width + margin) << n.name;
        EXPECT_GE(v.pos.y, r.y - margin) << n.name;
        EXPECT_LE(v.pos.y, r.y + r.height + margin) << n.name;
      }
    }
  }
}

TEST_F(SpriteArtDrawing, TheDamageArrowTurnsAboutItsPivotAndBannersCarryTheirWords) {
  // Turned a quarter to the left about its centre, the upward arrow points left.
  const Rect r{100, 100, 80, 200};
  SpriteArt::draw(list_, r, "damage_arrow", Color::red(), 90, {140, 200});
  float leftmost = 1e9f;
  for (const ImDrawVert& v : list_.VtxBuffer) leftmost = std::min(leftmost, v.pos.x);
  EXPECT_NEAR(leftmost, 40, 2) << "the tip, 100 pixels left of the centre";

  EXPECT_EQ(SpriteArt::draw(list_, r, "wave_banner", Color::white()), "NEW WAVE");
  EXPECT_EQ(SpriteArt::draw(list_, r, "headshot", Color::white()), "HEADSHOT");
  EXPECT_EQ(SpriteArt::draw(list_, r, "fire", Color::white()), "");
}

}  // namespace
}  // namespace rw
