#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/Weapon.h"
#include "level/GameManager.h"
#include "level/GameMode.h"
#include "level/LevelRun.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/LandMine.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"

namespace rw {

namespace {

// How a person plays, roughly.
constexpr float kTurnRate = 420;           // degrees per second, at most
constexpr float kTurnGain = 0.45f;         // share of the aim error closed per frame
constexpr float kAimJitter = 0.25f;        // degrees of hand shake
constexpr float kReaction = 0.15f;         // seconds from seeing a zombie to the first shot
constexpr float kChestHeight = 1.3f;       // where it aims, above a zombie's feet
constexpr float kTooClose = 4.5f;          // zombies nearer than this make it back off
constexpr float kThreatRange = 8;          // zombies nearer than this push it away
constexpr float kSightRange = 70;
constexpr float kLookPerCount = 0.1f;      // the look one count of the mouse gives (SdlInput::kLookPerPixel)
constexpr float kPanelPause = 0.8;         // real seconds before it taps a result panel
constexpr float kGrenadeMin = 8;           // distances at which a crowd is worth a grenade
constexpr float kGrenadeMax = 18;
constexpr int kGrenadeCrowd = 2;
constexpr float kCloseInShare = 0.8f;      // it walks up to a zombie its gun does not reach, to this share of the reach
constexpr float kArenaLimit = 27.5f;       // it keeps inside this square
constexpr float kMineBerth = 3.0f;         // how wide a berth it gives a mine it sees
constexpr float kGrenadeBurst = 3.0f;      // seconds after a throw until its grenade has burst
// What the player's guns see: everything but the player's own layers.
constexpr std::uint32_t kSightMask = kDefaultQueryMask & ~(1u << 11) & ~(1u << 20);
constexpr std::uint32_t kArenaMask = 1u << 0;

float yawOf(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

Vec3 flat(const Vec3& v) { return {v.x, 0, v.z}; }

Vec3 flatUnit(const Vec3& v) {
  const Vec3 f = flat(v);
  const float l = glm::length(f);
  return l > 1e-5f ? f / l : Vec3(0, 0, 1);
}

Vec3 turned(const Vec3& d, float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  return {d.x * c + d.z * s, 0, -d.x * s + d.z * c};
}

const char* modeName(GameMode mode) {
  switch (mode) {
    case GameMode::Mission: return "Mission";
    case GameMode::Survival: return "Survival";
    default: return "none";
  }
}

}  // namespace

std::string AutoplaySummary::line() const {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "autoplay: mode=%s level=%d result=%s kills=%d coins=%d seconds=%.1f damage=%.0f",
                mode.c_str(), level, result.c_str(), kills, coins, seconds, double(damageTaken));
  return buffer;
}

Autoplay::Autoplay(World& world, std::uint64_t seed, bool watching)
    : world_(world), random_(seed * 0x9E3779B97F4A7C15ull + 77), watching_(watching) {}

bool Autoplay::tap(const char* objectName) {
  return watching_ ? EventSystem::findButton(world_, objectName) != nullptr : EventSystem::tap(world_, objectName);
}

// ---- following the level ----------------------------------------------------

void Autoplay::beginLevel(GameManager& level) {
  level_ = Ref<GameManager>(level);
  body_ = level.Player;
  const GameMode mode = storedMode(world_);
  summary_.mode = modeName(mode);
  summary_.level = mode == GameMode::Mission ? level.currentlevel : 0;
  levelStart_ = world_.time().time();
  if (PlayerBody* body = body_.get()) {
    // It keeps count of what it suffers, as a person watching the health would.
    // The count outlives the bot, should the body outlive it.
    auto before = body->onDamaged;
    std::shared_ptr<float> taken = damageTaken_;
    body->onDamaged = [taken, before](float damage, Transform* attacker) {
      *taken += damage;
      if (before) before(damage, attacker);
    };
  }
  phase_ = Phase::Playing;
}

void Autoplay::finishLevel(const std::string& result) {
  if (summary_.result != "none") return;
  summary_.result = result;
  summary_.seconds = world_.time().time() - levelStart_;
}

void Autoplay::dispatch() {
  GameManager* gm = GameManager::instance();
  const double now = world_.time().realtimeSinceStartup();
  switch (phase_) {
    case Phase::Waiting:
      if (!gm && now > kWaitForLevelSeconds) {  // started somewhere no level comes
        done_ = true;
        phase_ = Phase::Left;
        return;
      }
      // The level's first frame has run (its controller has read the mode)
      // by the dispatch after the one that first found it.
      if (gm && gm->Player && gm == seen_.get()) {
        beginLevel(*gm);
        if (summary_.mode == "none") {
          done_ = true;
          phase_ = Phase::Left;
        }
      }
      seen_ = Ref<GameManager>(gm);
      return;
    case Phase::Playing: {
      if (!gm || gm != level_.get()) {  // the level went without us
        done_ = true;
        phase_ = Phase::Left;
        return;
      }
      PlayerBody* body = body_.get();
      if (body && body->dead()) finishLevel("death");
      if (LevelRun::of(world_).won && summary_.mode == "Mission") finishLevel("win");
      summary_.kills = gm->currentZombie;
      summary_.coins = LevelRun::of(world_).coins();
      summary_.damageTaken = *damageTaken_;

      const auto shown = [&](std::size_t i) { return i < gm->Refrences.size() && gm->Refrences[i] && gm->Refrences[i]->activeInHierarchy(); };
      const bool won = shown(1), lost = shown(2);
      if (won || lost) {
        if (panelSeen_ < 0) panelSeen_ = now;
        if (now - panelSeen_ >= kPanelPause && tap(won ? "Next" : "Main")) {
          phase_ = Phase::Leaving;
        }
        return;
      }
      if (world_.time().time() - levelStart_ > kGiveUpSeconds) {
        // Too long: pause and leave as a person would, coins and all.
        finishLevel("timeout");
        if (!pausedToLeave_) {
          pausedToLeave_ = tap("pause");
        } else if (tap("Main")) {
          phase_ = Phase::Leaving;
        }
      }
      return;
    }
    case Phase::Leaving:
      if (!gm || gm != level_.get()) {
        done_ = true;
        phase_ = Phase::Left;
      }
      return;
    case Phase::Left:
      return;
  }
}

// ---- playing ----------------------------------------------------------------

void Autoplay::sample(InputState& state, double realSeconds) {
  const float dt = lastReal_ < 0 ? 0.0f : static_cast<float>(realSeconds - lastReal_);
  lastReal_ = realSeconds;
  // After a win it fights on while the win is shown; after a death it stops.
  if (phase_ != Phase::Playing || (summary_.result != "none" && summary_.result != "win")) return;
  play(state, dt * world_.time().timeScale());
}

bool Autoplay::lineOfSight(const Vec3& eye, const Vec3& point, const DamageReceiver* zombie) const {
  const Vec3 d = point - eye;
  const float length = glm::length(d);
  if (length < 1e-3f) return true;
  const auto hit = Physics::raycast(world_, eye, d / length, length + 0.5f, kSightMask);
  if (!hit || !hit->collider) return false;
  return hit->collider->sceneObject().getComponentInParent<DamageReceiver>() == zombie;
}

bool Autoplay::clearWay(const Vec3& feet, const Vec3& direction, float distance) const {
  const Vec3 ahead = feet + direction * distance;
  if (std::abs(ahead.x) > kArenaLimit || std::abs(ahead.z) > kArenaLimit) return false;
  for (const float height : {0.4f, 1.2f})
    if (Physics::raycast(world_, feet + Vec3(0, height, 0), direction, distance + 0.45f, kArenaMask)) return false;
  return true;
}

Vec3 Autoplay::aroundMines(const Vec3& feet, Vec3 walk) const {
  for (LandMine* mine : world_.findAll<LandMine>()) {
    if (mine->detonated()) continue;
    const Vec3 off = flat(feet - mine->transform().position());
    const float d = glm::length(off);
    if (d >= kMineBerth || d < 1e-4f) continue;
    walk += off / d * (2 * (kMineBerth - d) / kMineBerth);
  }
  return flatUnit(walk);
}

float Autoplay::aimError(const Transform& eye, const Vec3& point) const {
  return math::angle(eye.forward(), point - eye.position());
}

void Autoplay::aim(InputState& state, const CameraRig& rig, const Vec3& eye, const Vec3& point, float dt) {
  const Vec3 d = point - eye;
  const Transform* body = rig.body.get();
  const Vec3 facing = body ? body->forward() : rig.transform().forward();
  const float yawError = math::deltaAngle(yawOf(facing), yawOf(d)) + random_.range(-kAimJitter, kAimJitter);
  const float wantPitch = glm::degrees(std::atan2(d.y, glm::length(flat(d))));
  const float pitchError = wantPitch - rig.pitch + random_.range(-kAimJitter, kAimJitter);
  const float most = kTurnRate * std::max(dt, 1.0f / 120);
  const float sensitivity = std::max(rig.sensitivity, 1e-3f);
  // In whole mouse counts, as a hand on a mouse moves: the look a person's
  // mouse gives (and a replay of the bot's run stays small).
  const auto counts = [](float look) { return std::round(look / kLookPerCount) * kLookPerCount; };
  state.axes["Mouse X"] = counts(std::clamp(yawError * kTurnGain, -most, most) / sensitivity);
  state.axes["Mouse Y"] = counts(std::clamp(pitchError * kTurnGain, -most, most) / sensitivity);
}

std::optional<Vec3> Autoplay::walkTowards(const Vec3& feet, const Vec3& point) const {
  if (Navigation* nav = LevelNavigation::of(world_).navigation()) {
    const NavPath path = nav->findPath(feet, point);
    for (const Vec3& corner : path.corners)
      if (glm::length(flat(corner - feet)) > 0.6f) return flatUnit(corner - feet);
  }
  return flatUnit(point - feet);
}

std::optional<Vec3> Autoplay::moveDirection(const Vec3& feet, const Sight* target, const Sight* nearest,
                                            int closeThreats, Vec3 away) {
  if (closeThreats > 0) {
    // Back away from the crowd, kept off the walls; turn aside when blocked.
    Vec3 want = glm::length(flat(away)) > 1e-4f ? flatUnit(away) : flatUnit(-feet);
    want = flatUnit(want + flat(-feet) * 0.02f);
    strafeLeft_ -= 1;
    if (strafeLeft_ <= 0) {
      strafeSign_ = random_.value() < 0.5f ? -1.0f : 1.0f;
      strafeLeft_ = 90;
    }
    for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
      const Vec3 d = turned(want, turn * strafeSign_);
      if (clearWay(feet, d, 1.5f)) return d;
    }
    return std::nullopt;
  }
  // One in sight that the gun does not reach: closer, to well inside its reach.
  if (target) {
    // Not into its own grenade's blast, though.
    if (target->distance > gunInHand().reach * kCloseInShare && sinceGrenade_ > kGrenadeBurst)
      return walkTowards(feet, target->feet);
    return std::nullopt;
  }
  // Nobody in sight: go and find the nearest zombie along the navmesh.
  if (nearest) return walkTowards(feet, nearest->feet);
  return std::nullopt;
}

CameraRig* Autoplay::cameraRig(const PlayerBody& body) {
  if (CameraRig* rig = rig_.get(); rig && rig->isActiveAndEnabled()) return rig;
  rig_.reset();
  for (CameraRig* r : body.sceneObject().getComponentsInChildren<CameraRig>())
    if (r->isActiveAndEnabled()) {
      rig_ = Ref<CameraRig>(r);
      break;
    }
  return rig_.get();
}

Autoplay::GunInHand Autoplay::gunInHand() const {
  GunInHand hand;
  if (const FrameworkWeapon* gun = frameworkGun_.get(); gun && gun->isActiveAndEnabled()) {
    hand.semi = gun->semiAutomatic;
    hand.loaded = gun->loaded;
    hand.magazine = gun->magazineSize;
    hand.reloading = gun->reloading();
    hand.reach = gun->range;
  }
  if (const Weapon* gun = gun_.get(); gun && gun->sceneObject().activeInHierarchy()) {
    hand.semi = gun->auto_ == Auto::Semi;
    hand.loaded = gun->currentAmmo;
    hand.magazine = gun->ammoCapacity;
    hand.reach = gun->range;
  }
  return hand;
}

void Autoplay::lookAround(const Vec3& eye, const Vec3& feet) {
  // The gun in hand, which may have changed since the last look.
  frameworkGun_.reset();
  gun_.reset();
  if (CameraRig* rig = rig_.get()) {
    if (PlayerArsenal* arsenal = rig->sceneObject().getComponent<PlayerArsenal>())
      frameworkGun_ = Ref<FrameworkWeapon>(arsenal->current());
    if (Weapon* gun = rig->sceneObject().getComponentInChildren<Weapon>()) gun_ = Ref<Weapon>(gun);
  }
  // The horde, nearest first; only the nearest few are looked at closely.
  if (!roster_) roster_ = Ref<HordeRoster>(world_.findFirst<HordeRoster>());
  sights_.clear();
  if (HordeRoster* roster = roster_.get()) {
    for (ZombieBrain* brain : roster->npcs()) {
      DamageReceiver* zombie = brain->sceneObject().getComponent<DamageReceiver>();
      if (!zombie || zombie->currentHitPoints() <= 0) continue;
      Sight s;
      s.zombie = Ref<DamageReceiver>(zombie);
      s.feet = zombie->transform().position();
      s.distance = glm::length(flat(s.feet - feet));
      sights_.push_back(s);
    }
  }
  std::stable_sort(sights_.begin(), sights_.end(), [](const Sight& a, const Sight& b) { return a.distance < b.distance; });
  for (std::size_t i = 0; i < sights_.size(); ++i) {
    Sight& s = sights_[i];
    const bool watched = static_cast<int>(i) < kWatched || s.zombie == target_;
    s.visible = watched && s.distance < kSightRange &&
                lineOfSight(eye, s.feet + Vec3(0, kChestHeight, 0), s.zombie.get());
  }
}

void Autoplay::follow(const Vec3& feet) {
  std::erase_if(sights_, [](const Sight& s) {
    const DamageReceiver* zombie = s.zombie.get();
    return !zombie || zombie->currentHitPoints() <= 0;
  });
  for (Sight& s : sights_) {
    s.feet = s.zombie->transform().position();
    s.distance = glm::length(flat(s.feet - feet));
  }
}

void Autoplay::play(InputState& state, float dt) {
  GameManager* gm = level_.get();
  PlayerBody* body = body_.get();
  if (!gm || !body || body->dead()) return;
  CameraRig* rig = cameraRig(*body);
  if (!rig) return;
  sinceGrenade_ += dt;
  sinceReload_ += dt;
  sinceLook_ += dt;

  const Transform& eyeT = rig->transform();
  const Vec3 eye = eyeT.position();
  const Vec3 feet = body->transform().position();

  // What it sees: a fresh look now and then, and in between the zombies it
  // knows of, followed where they go.
  if (sinceLook_ >= kLookSeconds) {
    sinceLook_ = 0;
    lookAround(eye, feet);
  } else {
    follow(feet);
  }
  const Sight* target = nullptr;
  const Sight* nearest = nullptr;
  Vec3 away(0);
  int closeThreats = 0;
  for (const Sight& s : sights_) {
    if (!nearest || s.distance < nearest->distance) nearest = &s;
    if (s.distance < kThreatRange) away += flat(feet - s.feet) / std::max(s.distance * s.distance, 0.25f);
    if (s.distance < kTooClose) ++closeThreats;
    if (!s.visible) continue;
    // The nearest in view, holding on to the current one unless another is clearly nearer.
    const float score = s.distance - (s.zombie == target_ ? 3.0f : 0.0f);
    const float best = target ? target->distance - (target->zombie == target_ ? 3.0f : 0.0f) : 1e9f;
    if (score < best) target = &s;
  }
  if (!target || target->zombie != target_) targetHeldFor_ = 0;
  target_ = target ? target->zombie : Ref<DamageReceiver>();
  if (target) targetHeldFor_ += dt;

  // Walking.
  // Walking, round the mines it can see.
  std::optional<Vec3> walk = moveDirection(feet, target, nearest, closeThreats, away);
  if (walk) walk = aroundMines(feet, *walk);
  if (walk) {
    const Vec3 forward = flatUnit(body->transform().forward());
    const Vec3 right(forward.z, 0, -forward.x);
    state.axes["Horizontal"] = std::clamp(glm::dot(*walk, right), -1.0f, 1.0f);
    state.axes["Vertical"] = std::clamp(glm::dot(*walk, forward), -1.0f, 1.0f);
  }

  // Looking: at the target, else where it walks, else at the nearest zombie.
  Vec3 lookAt = eye + eyeT.forward();
  if (target) {
    lookAt = target->feet + Vec3(0, kChestHeight, 0);
  } else if (walk) {
    lookAt = eye + *walk * 5.0f;
  } else if (nearest) {
    lookAt = nearest->feet + Vec3(0, kChestHeight, 0);
  }
  aim(state, *rig, eye, lookAt, dt);

  // Shooting once the sights are on a target the gun reaches.
  const GunInHand hand = gunInHand();
  if (target && targetHeldFor_ >= kReaction && target->distance <= hand.reach) {
    const Vec3 point = target->feet + Vec3(0, kChestHeight, 0);
    const float tolerance = std::max(0.8f, glm::degrees(std::atan2(0.2f, std::max(target->distance, 0.1f))));
    if (aimError(eyeT, point) <= tolerance) {
      if (!hand.semi || !semiPressed_) state.buttons.insert("Fire1");
      semiPressed_ = hand.semi && !semiPressed_;
    }
    // A crowd at throwing distance gets a grenade.
    FrameworkWeapon* grenades = gm->GrenadeBehaviour.get();
    // Never into something close in front (a barricade, a zombie), where it would drop at its feet.
    const bool clearThrow = !Physics::raycast(world_, eye, eyeT.forward(), kGrenadeMin * 0.75f, kSightMask);
    if (grenades && grenades->ammoCount() > 0 && sinceGrenade_ > 4 && target->distance >= kGrenadeMin &&
        target->distance <= kGrenadeMax && aimError(eyeT, point) < 4 && clearThrow) {
      int crowd = 0;
      for (const Sight& s : sights_)
        if (glm::length(flat(s.feet - target->feet)) < 4) ++crowd;
      if (crowd >= kGrenadeCrowd) {
        state.buttons.insert("Grenade");
        sinceGrenade_ = 0;
      }
    }
  } else {
    semiPressed_ = false;
  }

  // Reloading in a quiet moment.
  if (!target && closeThreats == 0 && !hand.reloading && hand.loaded * 2 < hand.magazine && sinceReload_ > 3) {
    state.buttons.insert("Reload");
    sinceReload_ = 0;
  }
}

}  // namespace rw
