#include "platform/desktop/SpriteArt.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

#include "platform/desktop/DrawListMath.h"

namespace rw {
namespace {

constexpr float kPi = 3.14159265f;

bool hasWord(std::string_view name, std::string_view word) {
  auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
  if (word.size() > name.size()) return false;
  for (std::size_t i = 0; i + word.size() <= name.size(); ++i) {
    bool match = true;
    for (std::size_t j = 0; j < word.size() && match; ++j) match = lower(name[i + j]) == word[j];
    if (match) return true;
  }
  return false;
}

Color scaled(const Color& c, float k, float alpha = 1) { return {c.r * k, c.g * k, c.b * k, c.a * alpha}; }
Color faded(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

// The drawing's main colour: the image's tint, unless that is plain white,
// which leaves the drawing its own colour.
Color mainColour(const Color& tint, const Color& own) {
  if (tint.r < 0.99f || tint.g < 0.99f || tint.b < 0.99f) return tint;
  return {own.r, own.g, own.b, own.a * tint.a};
}

// Draws in the unit square of a rect, (0, 0) its top left and (1, 1) its
// bottom right, turned with the image. Round things are sized by the
// rect's shorter side.
class Pen {
 public:
  Pen(ImDrawList& list, const Rect& r, float rotation, Vec2 pivot)
      : list_(list), r_(r), angle_(rotation * kPi / 180.0f), cos_(std::cos(angle_)), sin_(std::sin(angle_)),
        pivot_(pivot) {}

  ImVec2 at(float u, float v) const {
    return draw::turn(r_.x + u * r_.width, r_.y + v * r_.height, pivot_, cos_, sin_);
  }
  float side() const { return std::min(r_.width, r_.height); }
  // A pen for the largest rect of this width-to-height ratio centred in
  // this one, so a drawing keeps its shape in any rect.
  Pen fitted(float aspect) const {
    Rect r = r_;
    if (r.width > r.height * aspect) {
      r.width = r.height * aspect;
    } else {
      r.height = r.width / aspect;
    }
    r.x += (r_.width - r.width) * 0.5f;
    r.y += (r_.height - r.height) * 0.5f;
    return Pen(list_, r, angle_ * 180.0f / kPi, pivot_);
  }
  bool upright() const { return std::abs(angle_) < 1e-4f; }

  void quad(float u0, float v0, float u1, float v1, const Color& c) const {
    list_.AddQuadFilled(at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1), draw::packed(c));
  }
  // Convex, at most eight corners.
  void polygon(std::initializer_list<Vec2> corners, const Color& c) const {
    ImVec2 points[8];
    int n = 0;
    for (const Vec2& p : corners)
      if (n < 8) points[n++] = at(p.x, p.y);
    list_.AddConvexPolyFilled(points, n, draw::packed(c));
  }
  void disc(float u, float v, float radius, const Color& c) const {
    list_.AddCircleFilled(at(u, v), radius * side(), draw::packed(c));
  }
  void ring(float u, float v, float radius, const Color& c, float thickness) const {
    list_.AddCircle(at(u, v), radius * side(), draw::packed(c), 0, thickness * side());
  }
  void line(float u0, float v0, float u1, float v1, const Color& c, float thickness) const {
    list_.AddLine(at(u0, v0), at(u1, v1), draw::packed(c), thickness * side());
  }
  // An arc from one angle to another, degrees counter-clockwise from the right.
  void arc(float u, float v, float radius, float from, float to, const Color& c, float thickness) const {
    // The screen's y grows downwards, so its angles run the other way.
    const float a = -from * kPi / 180.0f - angle_, b = -to * kPi / 180.0f - angle_;
    list_.PathArcTo(at(u, v), radius * side(), std::min(a, b), std::max(a, b));
    list_.PathStroke(draw::packed(c), 0, thickness * side());
  }
  // Shaded from top to bottom; a turned image gets the top colour alone.
  void gradient(float u0, float v0, float u1, float v1, const Color& top, const Color& bottom) const {
    if (!upright()) return quad(u0, v0, u1, v1, top);
    list_.AddRectFilledMultiColor(at(u0, v0), at(u1, v1), draw::packed(top), draw::packed(top),
                                  draw::packed(bottom), draw::packed(bottom));
  }
  // Rounded corners (by the shorter side) while upright.
  void rounded(float u0, float v0, float u1, float v1, const Color& c, float rounding) const {
    if (!upright()) return quad(u0, v0, u1, v1, c);
    list_.AddRectFilled(at(u0, v0), at(u1, v1), draw::packed(c), rounding * side());
  }
  void frame(float u0, float v0, float u1, float v1, const Color& c, float rounding, float thickness) const {
    if (!upright()) {
      const ImVec2 points[4] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
      list_.AddPolyline(points, 4, draw::packed(c), ImDrawFlags_Closed, thickness * side());
      return;
    }
    list_.AddRect(at(u0, v0), at(u1, v1), draw::packed(c), rounding * side(), 0, thickness * side());
  }
  // A side-to-side fade for the screen's edges (upright only).
  void sideways(float u0, float v0, float u1, float v1, const Color& left, const Color& right) const {
    list_.AddRectFilledMultiColor(at(u0, v0), at(u1, v1), draw::packed(left), draw::packed(right),
                                  draw::packed(right), draw::packed(left));
  }

 private:
  ImDrawList& list_;
  Rect r_;
  float angle_, cos_, sin_;
  Vec2 pivot_;
};

const Color kWhite{1, 1, 1, 1};
const Color kBlack{0, 0, 0, 1};
const Color kGold{1.0f, 0.78f, 0.22f, 1};

void coin(const Pen& pen, float u, float v, float radius, const Color& tint) {
  const Color gold = mainColour(tint, kGold);
  pen.disc(u, v, radius, gold);
  pen.ring(u, v, radius * 0.74f, scaled(gold, 0.7f), radius * 0.12f);
  pen.disc(u, v, radius * 0.3f, faded(kWhite, 0.25f * gold.a));
}

void crosshair(const Pen& pen, float reach, float gap, const Color& c, float thickness) {
  pen.line(0.5f, 0.5f - reach, 0.5f, 0.5f - gap, c, thickness);
  pen.line(0.5f, 0.5f + gap, 0.5f, 0.5f + reach, c, thickness);
  pen.line(0.5f - reach, 0.5f, 0.5f - gap, 0.5f, c, thickness);
  pen.line(0.5f + gap, 0.5f, 0.5f + reach, 0.5f, c, thickness);
}

// A hit marker: four ticks slanting out from round the middle, heavier for
// a kill, ringed for a head shot.
void hitMarker(const Pen& pen, std::string_view name, const Color& c) {
  const bool kill = hasWord(name, "kill"), head = hasWord(name, "head");
  const float inner = 0.2f, outer = kill ? 0.48f : 0.4f, thickness = kill ? 0.09f : 0.06f;
  const Color shadow = faded(kBlack, c.a * 0.6f);
  for (int k = 0; k < 4; ++k) {
    const float du = k % 2 ? 1.0f : -1.0f, dv = k < 2 ? -1.0f : 1.0f;
    const float a = inner * 0.7071f, b = outer * 0.7071f;
    pen.line(0.5f + du * a, 0.5f + dv * a + 0.02f, 0.5f + du * b, 0.5f + dv * b + 0.02f, shadow, thickness * 1.4f);
    pen.line(0.5f + du * a, 0.5f + dv * a, 0.5f + du * b, 0.5f + dv * b, c, thickness);
  }
  if (head) pen.ring(0.5f, 0.5f, 0.13f, c, 0.045f);
}

// A ribbon with gold edges and folded tails, for the banners' words.
void banner(const Pen& pen, const Color& main) {
  const Color tail = scaled(main, 0.55f);
  pen.polygon({{0.0f, 0.28f}, {0.12f, 0.28f}, {0.12f, 0.92f}, {0.0f, 0.92f}}, tail);
  pen.polygon({{0.88f, 0.28f}, {1.0f, 0.28f}, {1.0f, 0.92f}, {0.88f, 0.92f}}, tail);
  pen.gradient(0.06f, 0.1f, 0.94f, 0.8f, scaled(main, 1.25f), scaled(main, 0.75f));
  const Color edge = faded(kGold, main.a);
  pen.quad(0.06f, 0.1f, 0.94f, 0.16f, edge);
  pen.quad(0.06f, 0.74f, 0.94f, 0.8f, edge);
}

// The screen's edges washed in the tint, darkest in the corners.
void bloodWash(const Pen& pen, const Color& c) {
  const Color none = faded(c, 0);
  if (pen.upright()) {
    pen.gradient(0, 0, 1, 0.3f, c, none);
    pen.gradient(0, 0.7f, 1, 1, none, c);
    pen.sideways(0, 0, 0.2f, 1, c, none);
    pen.sideways(0.8f, 0, 1, 1, none, c);
  }
  const Vec2 splats[] = {{0.06f, 0.1f}, {0.12f, 0.05f}, {0.93f, 0.12f}, {0.9f, 0.9f}, {0.05f, 0.88f}, {0.16f, 0.95f}};
  float radius = 0.09f;
  for (const Vec2& s : splats) {
    pen.disc(s.x, s.y, radius, faded(c, 0.8f));
    radius = radius > 0.06f ? radius * 0.7f : 0.1f;
  }
}

// A gun seen from its side, muzzle to the right, in two tones of metal; each
// kind of gun has its own outline, so a player tells them apart at a glance.
void gun(const Pen& frame, std::string_view name, const Color& tint) {
  const Color metal = mainColour(tint, {0.62f, 0.64f, 0.68f, 1});
  const Color dark = scaled(metal, 0.6f);
  const Color wood = mainColour(tint, {0.45f, 0.3f, 0.18f, 1});
  if (hasWord(name, "knife")) {
    const Pen pen = frame.fitted(3.0f);
    pen.polygon({{0.32f, 0.42f}, {0.97f, 0.5f}, {0.32f, 0.6f}}, metal);
    pen.quad(0.06f, 0.42f, 0.32f, 0.6f, dark);
    return;
  }
  if (hasWord(name, "pistol")) {
    const Pen pen = frame.fitted(1.5f);
    pen.quad(0.12f, 0.26f, 0.88f, 0.46f, metal);
    pen.polygon({{0.18f, 0.46f}, {0.42f, 0.46f}, {0.38f, 0.9f}, {0.14f, 0.88f}}, dark);
    return;
  }
  if (hasWord(name, "uzi") || hasWord(name, "mp5")) {  // short, the magazine in or by the grip
    const Pen pen = frame.fitted(1.9f);
    const bool uzi = hasWord(name, "uzi");
    pen.quad(0.16f, 0.3f, 0.78f, 0.5f, metal);                                          // body
    pen.quad(0.78f, 0.36f, 0.96f, 0.44f, metal);                                        // barrel
    pen.polygon({{0.02f, 0.34f}, {0.16f, 0.34f}, {0.16f, 0.44f}, {0.04f, 0.5f}}, dark);  // stock
    if (uzi) {
      pen.quad(0.4f, 0.5f, 0.52f, 0.96f, dark);  // magazine through the grip
    } else {
      pen.polygon({{0.52f, 0.5f}, {0.62f, 0.5f}, {0.68f, 0.86f}, {0.58f, 0.88f}}, dark);  // curved magazine
      pen.polygon({{0.3f, 0.5f}, {0.4f, 0.5f}, {0.37f, 0.78f}, {0.27f, 0.76f}}, dark);    // grip
    }
    return;
  }
  if (hasWord(name, "shotgun")) {  // long barrel over a pump, a wooden stock
    const Pen pen = frame.fitted(3.2f);
    pen.polygon({{0.0f, 0.4f}, {0.26f, 0.38f}, {0.26f, 0.56f}, {0.03f, 0.74f}}, wood);
    pen.quad(0.26f, 0.36f, 0.46f, 0.56f, metal);
    pen.quad(0.46f, 0.38f, 0.99f, 0.46f, metal);
    pen.quad(0.56f, 0.47f, 0.76f, 0.58f, wood);
    pen.polygon({{0.3f, 0.56f}, {0.38f, 0.56f}, {0.35f, 0.76f}, {0.27f, 0.74f}}, dark);
    return;
  }
  if (hasWord(name, "sniper")) {  // very long, a scope on top, a bipod under the barrel
    const Pen pen = frame.fitted(3.6f);
    pen.polygon({{0.0f, 0.42f}, {0.22f, 0.42f}, {0.22f, 0.58f}, {0.02f, 0.72f}}, dark);
    pen.quad(0.22f, 0.42f, 0.55f, 0.58f, metal);
    pen.quad(0.55f, 0.46f, 1.0f, 0.52f, metal);
    pen.quad(0.28f, 0.2f, 0.52f, 0.32f, dark);   // scope
    pen.quad(0.34f, 0.32f, 0.38f, 0.42f, dark);
    pen.quad(0.44f, 0.32f, 0.48f, 0.42f, dark);
    pen.line(0.78f, 0.52f, 0.72f, 0.86f, dark, 0.03f);  // bipod
    pen.line(0.78f, 0.52f, 0.84f, 0.86f, dark, 0.03f);
    pen.polygon({{0.26f, 0.58f}, {0.33f, 0.58f}, {0.31f, 0.78f}, {0.24f, 0.76f}}, dark);
    return;
  }
  if (hasWord(name, "minigun")) {  // a bundle of barrels, a drum beneath, a carry handle
    const Pen pen = frame.fitted(2.6f);
    pen.quad(0.08f, 0.3f, 0.42f, 0.62f, dark);
    for (int i = 0; i < 3; ++i) pen.quad(0.42f, 0.34f + 0.09f * float(i), 0.98f, 0.4f + 0.09f * float(i), metal);
    pen.quad(0.9f, 0.3f, 0.94f, 0.62f, dark);
    pen.disc(0.24f, 0.78f, 0.14f, dark);
    pen.frame(0.16f, 0.1f, 0.36f, 0.3f, metal, 0.3f, 0.04f);
    return;
  }
  if (hasWord(name, "rail") || hasWord(name, "beam")) {  // the game's own: a glowing coil
    const Pen pen = frame.fitted(2.6f);
    const Color glow = hasWord(name, "rail") ? Color{0.3f, 0.7f, 1.0f, metal.a} : Color{1.0f, 0.35f, 0.2f, metal.a};
    pen.polygon({{0.02f, 0.36f}, {0.2f, 0.34f}, {0.2f, 0.6f}, {0.06f, 0.7f}}, dark);
    pen.rounded(0.2f, 0.28f, 0.78f, 0.6f, metal, 0.15f);
    for (int i = 0; i < 4; ++i) pen.quad(0.3f + 0.11f * float(i), 0.32f, 0.36f + 0.11f * float(i), 0.56f, glow);
    pen.quad(0.78f, 0.38f, 0.99f, 0.5f, dark);
    pen.polygon({{0.3f, 0.6f}, {0.4f, 0.6f}, {0.37f, 0.86f}, {0.27f, 0.84f}}, dark);
    return;
  }
  if (hasWord(name, "flam")) {  // a tank under a wide nozzle
    const Pen pen = frame.fitted(2.6f);
    pen.polygon({{0.02f, 0.36f}, {0.2f, 0.36f}, {0.2f, 0.56f}, {0.06f, 0.66f}}, dark);
    pen.quad(0.2f, 0.32f, 0.7f, 0.52f, metal);
    pen.polygon({{0.7f, 0.34f}, {0.98f, 0.28f}, {0.98f, 0.56f}, {0.7f, 0.5f}}, dark);
    pen.rounded(0.34f, 0.54f, 0.66f, 0.8f, mainColour(tint, {0.7f, 0.2f, 0.12f, 1}), 0.5f);
    pen.polygon({{0.24f, 0.52f}, {0.32f, 0.52f}, {0.3f, 0.78f}, {0.22f, 0.76f}}, dark);
    return;
  }
  // Rifles: the AK's curved magazine and wooden furniture, the M4's carry
  // handle, the SCAR's long top rail; a plain rifle otherwise.
  const Pen pen = frame.fitted(2.4f);
  const bool ak = hasWord(name, "ak47");
  const Color furniture = ak ? wood : dark;
  pen.polygon({{0.02f, 0.36f}, {0.2f, 0.4f}, {0.2f, 0.58f}, {0.04f, 0.68f}}, furniture);  // stock
  pen.quad(0.2f, 0.34f, 0.72f, 0.54f, metal);                                            // body
  pen.quad(0.72f, 0.4f, 0.98f, 0.47f, metal);                                            // barrel
  if (ak) {
    pen.quad(0.58f, 0.42f, 0.78f, 0.52f, wood);                                          // hand guard
    pen.polygon({{0.46f, 0.54f}, {0.56f, 0.54f}, {0.66f, 0.84f}, {0.56f, 0.88f}}, dark);  // curved magazine
  } else {
    pen.polygon({{0.46f, 0.54f}, {0.56f, 0.54f}, {0.6f, 0.84f}, {0.5f, 0.86f}}, dark);
  }
  if (hasWord(name, "m4")) pen.frame(0.36f, 0.2f, 0.56f, 0.34f, dark, 0.1f, 0.035f);  // carry handle
  if (hasWord(name, "scar")) pen.quad(0.22f, 0.28f, 0.76f, 0.34f, dark);              // top rail
  if (!hasWord(name, "m4") && !hasWord(name, "scar")) pen.quad(0.4f, 0.28f, 0.52f, 0.34f, dark);  // sight
  pen.polygon({{0.28f, 0.54f}, {0.36f, 0.54f}, {0.34f, 0.8f}, {0.25f, 0.78f}}, dark);  // grip
}

// The arrow head at the end of a reload arc that runs counter-clockwise.
void arcHead(const Pen& pen, float radius, float endDegrees, const Color& c) {
  const float a = endDegrees * kPi / 180.0f;
  const Vec2 end{0.5f + radius * std::cos(a), 0.5f - radius * std::sin(a)};
  const Vec2 along{-std::sin(a), -std::cos(a)};  // the way the arc runs, in screen terms
  const Vec2 out{std::cos(a), -std::sin(a)};
  const Vec2 tip = end + along * 0.2f;
  pen.polygon({end + out * 0.14f, tip, end - out * 0.14f}, c);
}

}  // namespace

SpriteArt::Kind SpriteArt::kindOf(std::string_view name) {
  // First match wins: "damage_arrow" before "arrow", "prize_cash" before "cash".
  static constexpr struct {
    std::string_view word;
    Kind kind;
  } kWords[] = {
      {"crosshair", Kind::Crosshair}, {"damage_arrow", Kind::DamageArrow}, {"arrow", Kind::Arrow},
      {"_marker", Kind::HitMarker},
      {"stick", Kind::Stick},         {"fire", Kind::Fire},                {"reload", Kind::Reload},
      {"health", Kind::HealthPlus},   {"alert", Kind::Alert},              {"blood", Kind::Blood},
      {"wave_", Kind::WaveBanner},     {"headshot", Kind::HeadShotBanner},  {"frame", Kind::BarFrame},
      {"fill", Kind::BarFill},        {"gauge", Kind::PowerGauge},         {"background", Kind::Background},
      {"prize", Kind::PrizeCard},     {"coin", Kind::Coin},                {"cash", Kind::Coin},
      {"gun_", Kind::Gun},            {"badge", Kind::Badge},              {"backdrop", Kind::Backdrop},
      {"padlock", Kind::Padlock},     {"keycap", Kind::KeyCap},            {"sound_wave", Kind::SoundWave},
  };
  for (const auto& w : kWords)
    if (hasWord(name, w.word)) return w.kind;
  return Kind::Panel;
}

std::string_view SpriteArt::draw(ImDrawList& list, const Rect& rect, std::string_view name, const Color& tint,
                                 float rotation, Vec2 pivot) {
  const Pen whole(list, rect, rotation, pivot);
  const Kind kind = kindOf(name);
  // Round and square pictures keep their shape in a long rect.
  const bool square = kind == Kind::Crosshair || kind == Kind::Stick || kind == Kind::Fire || kind == Kind::Reload ||
                      kind == Kind::HealthPlus || kind == Kind::Alert || kind == Kind::Coin || kind == Kind::Badge ||
                      kind == Kind::Padlock || kind == Kind::HitMarker;
  const Pen pen = square ? whole.fitted(1) : whole;
  const Color white = faded(kWhite, tint.a);
  switch (kind) {
    case Kind::HitMarker:
      hitMarker(pen, name, mainColour(tint, kWhite));
      return {};
    case Kind::Crosshair:
      crosshair(pen, 0.5f, 0.16f, tint, 0.12f);
      pen.disc(0.5f, 0.5f, 0.06f, tint);
      return {};
    case Kind::Stick:
      pen.disc(0.5f, 0.5f, 0.48f, faded(tint, 0.12f));
      pen.ring(0.5f, 0.5f, 0.47f, faded(tint, 0.5f), 0.025f);
      pen.disc(0.5f, 0.5f, 0.2f, faded(tint, 0.45f));
      pen.ring(0.5f, 0.5f, 0.2f, faded(tint, 0.8f), 0.02f);
      return {};
    case Kind::Fire:
      pen.disc(0.5f, 0.5f, 0.48f, faded(mainColour(tint, {0.85f, 0.15f, 0.1f, 1}), 0.8f));
      pen.ring(0.5f, 0.5f, 0.47f, faded(white, 0.8f), 0.03f);
      pen.ring(0.5f, 0.5f, 0.22f, white, 0.04f);
      crosshair(pen, 0.36f, 0.12f, white, 0.05f);
      return {};
    case Kind::Reload:
      pen.disc(0.5f, 0.5f, 0.48f, faded(mainColour(tint, {0.1f, 0.1f, 0.12f, 1}), 0.65f));
      pen.ring(0.5f, 0.5f, 0.47f, faded(white, 0.6f), 0.03f);
      pen.arc(0.5f, 0.5f, 0.26f, -60, 200, white, 0.08f);
      arcHead(pen, 0.26f, 200, white);
      return {};
    case Kind::Arrow: {  // the tutorial's: pointing down at the controls
      const Color c = mainColour(tint, {1.0f, 0.85f, 0.2f, 1});
      pen.quad(0.36f, 0.04f, 0.64f, 0.5f, c);
      pen.polygon({{0.06f, 0.48f}, {0.94f, 0.48f}, {0.5f, 0.96f}}, c);
      return {};
    }
    case Kind::DamageArrow:  // a chevron at the top end, pointing up; the indicator turns it to the attacker
      pen.polygon({{0.5f, 0.0f}, {1.0f, 0.2f}, {0.5f, 0.12f}}, tint);
      pen.polygon({{0.5f, 0.0f}, {0.5f, 0.12f}, {0.0f, 0.2f}}, tint);
      return {};
    case Kind::HealthPlus: {
      const Color c = mainColour(tint, {0.2f, 0.85f, 0.3f, 1});
      pen.quad(0.34f, 0.06f, 0.66f, 0.94f, c);
      pen.quad(0.06f, 0.34f, 0.94f, 0.66f, c);
      pen.quad(0.43f, 0.16f, 0.57f, 0.84f, faded(white, 0.35f));
      pen.quad(0.16f, 0.43f, 0.84f, 0.57f, faded(white, 0.35f));
      return {};
    }
    case Kind::Alert:
      pen.polygon({{0.5f, 0.04f}, {0.97f, 0.92f}, {0.03f, 0.92f}}, mainColour(tint, {0.95f, 0.6f, 0.1f, 1}));
      pen.quad(0.45f, 0.32f, 0.55f, 0.66f, white);
      pen.disc(0.5f, 0.79f, 0.06f, white);
      return {};
    case Kind::Blood:
      bloodWash(pen, mainColour(tint, {0.6f, 0.0f, 0.0f, 1}));
      return {};
    case Kind::WaveBanner:
      banner(pen, mainColour(tint, {0.55f, 0.06f, 0.05f, 1}));
      return "NEW WAVE";
    case Kind::HeadShotBanner:
      banner(pen, mainColour(tint, {0.8f, 0.42f, 0.05f, 1}));
      return "HEADSHOT";
    case Kind::BarFrame: {
      const Color c = mainColour(tint, {0.25f, 0.25f, 0.28f, 1});
      pen.rounded(0, 0, 1, 1, c, 0.5f);
      pen.frame(0, 0, 1, 1, scaled(c, 1.8f), 0.5f, 0.1f);
      return {};
    }
    case Kind::BarFill: {
      pen.rounded(0, 0, 1, 1, mainColour(tint, {0.55f, 0.1f, 0.1f, 1}), 0.5f);
      pen.quad(0.02f, 0.12f, 0.98f, 0.45f, faded(white, 0.18f));
      return {};
    }
    case Kind::PowerGauge: {
      const Color c = mainColour(tint, Color::yellow());
      for (int i = 0; i < 10; ++i) {
        const float u = float(i) * 0.1f;
        pen.quad(u + 0.01f, 0.1f, u + 0.09f, 0.9f, faded(c, 0.35f + 0.065f * float(i)));
      }
      return {};
    }
    case Kind::Background: {
      const Color top = mainColour(tint, {0.13f, 0.14f, 0.18f, 1});
      pen.gradient(0, 0, 1, 1, top, scaled(top, 0.25f));
      // Faint diagonal streaks, cut at the picture's sides.
      constexpr float kLean = 0.3f;
      for (int i = -3; i < 10; ++i) {
        const float u = float(i) * 0.12f;
        const float t0 = std::max(0.0f, -u / kLean), t1 = std::min(1.0f, (1 - u) / kLean);
        if (t0 < t1) pen.line(u + kLean * t0, 1 - t0, u + kLean * t1, 1 - t1, faded(white, 0.025f), 0.012f);
      }
      return {};
    }
    case Kind::PrizeCard: {
      const Color top = mainColour(tint, {0.32f, 0.27f, 0.14f, 1});
      pen.gradient(0, 0, 1, 1, top, scaled(top, 0.45f));
      pen.frame(0, 0, 1, 1, faded(kGold, 0.9f * tint.a), 0.06f, 0.025f);
      coin(pen, 0.5f, 0.2f, 0.22f, tint);
      return {};
    }
    case Kind::Coin:
      coin(pen, 0.5f, 0.5f, 0.46f, tint);
      return {};
    case Kind::Gun:
      gun(pen, name, tint);
      return {};
    case Kind::Badge:
      pen.disc(0.5f, 0.5f, 0.46f, mainColour(tint, {0.2f, 0.7f, 0.3f, 1}));
      pen.line(0.26f, 0.52f, 0.44f, 0.7f, white, 0.1f);
      pen.line(0.44f, 0.7f, 0.76f, 0.32f, white, 0.1f);
      return {};
    case Kind::Padlock: {  // a shackle over a body with a keyhole, in the tint
      const Color c = mainColour(tint, {0.7f, 0.72f, 0.76f, 1});
      pen.arc(0.5f, 0.44f, 0.22f, 0, 180, c, 0.1f);
      pen.line(0.28f, 0.44f, 0.28f, 0.5f, c, 0.1f);
      pen.line(0.72f, 0.44f, 0.72f, 0.5f, c, 0.1f);
      pen.rounded(0.16f, 0.48f, 0.84f, 0.96f, c, 0.08f);
      const Color hole = scaled(c, 0.3f);
      pen.disc(0.5f, 0.66f, 0.07f, hole);
      pen.quad(0.47f, 0.68f, 0.53f, 0.84f, hole);
      return {};
    }
    case Kind::KeyCap: {  // a key seen from above: a lighter top on a darker rim
      const Color rim = mainColour(tint, {0.16f, 0.17f, 0.2f, 0.95f});
      pen.rounded(0, 0, 1, 1, rim, 0.18f);
      pen.rounded(0.05f, 0.06f, 0.95f, 0.82f, scaled(rim, 1.9f), 0.16f);
      pen.frame(0, 0, 1, 1, faded(white, 0.55f), 0.18f, 0.035f);
      return {};
    }
    case Kind::SoundWave:  // arcs spreading upwards from a point, as a sound's cue turns them
      for (int i = 0; i < 3; ++i)
        pen.arc(0.5f, 1.0f, 0.3f + 0.3f * float(i), 55, 125, faded(tint, 1.0f - 0.25f * float(i)), 0.12f);
      return {};
    case Kind::Backdrop:
      pen.rounded(0, 0, 1, 1, faded(mainColour(tint, {0.06f, 0.07f, 0.09f, 1}), 0.92f), 0.03f);
      pen.frame(0, 0, 1, 1, faded(white, 0.3f), 0.03f, 0.004f);
      return {};
    case Kind::Panel:
      break;
  }
  // A sprite the game has no drawing for: a quiet panel edged in its tint.
  const Color base = mainColour(tint, {0.42f, 0.45f, 0.52f, 1});
  pen.gradient(0, 0, 1, 1, scaled(base, 0.42f, 0.92f), scaled(base, 0.24f, 0.92f));
  pen.frame(0, 0, 1, 1, faded(base, 0.7f), 0.04f, 0.015f);
  return {};
}

}  // namespace rw
