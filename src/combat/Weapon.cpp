/*
 * Runs a ray-cast gun, a projectile launcher or a beam, and draws its crosshair and ammunition
 * readout. The player's input arrives through update() and CheckForUserInput(), other shooters
 * through RemoteFire() and AIFiring(); both routes end in Fire(), Launch() or beamStep(). A shot
 * first takes a round, then sends its rays or projectiles and finishes in afterShot(). The fire
 * timer, burst counter, charge and beam heat are shared by these methods, so the order in which
 * they are read and reset matters.
 */
#include "combat/Weapon.h"

#include <algorithm>
#include <string>

#include "combat/BulletHolePool.h"
#include "combat/DirectHit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/OverlayCanvas.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/shooter/NoiseEvents.h"
#include "platform/shooter/ShotReports.h"
#include "platform/shooter/SurfaceRotation.h"
#include "platform/ui/HudSettings.h"

namespace rw {

Ref<Weapon> Weapon::GlobalRefrence;

Weapon* Weapon::instance() { return findCached(GlobalRefrence); }

const MessageTable* Weapon::messages() const {
  // These names are matched as text by whoever sends the message, so renaming one here cuts off
  // its senders.
  static const MessageTable table{{"RemoteFire", bindMessage(&Weapon::RemoteFire)},
                                  {"Reload", bindMessage(&Weapon::Reload)},
                                  {"StopBeam", bindMessage(&Weapon::StopBeam)}};
  return &table;
}

AudioSource* Weapon::audioSource() const { return sceneObject().getComponent<AudioSource>(); }

// --- set-up and the frame --------------------------------------------------

void Weapon::start() {
  fireTimer = 0;
  currentCrosshairSize = startingCrosshairSize;
  currentAmmo = ammoCapacity;
  // Turns shots per second into seconds between shots: 10 gives 0.1. A rate of 0 would divide by
  // zero and gets 0.01 seconds instead.
  actualROF = rateOfFire == 0 ? 0.01f : 1.0f / rateOfFire;
  if (!audioSource()) sceneObject().addComponent<AudioSource>();

  // Spots left unset fall back to the weapon's own transform, so a weapon with no set-up still
  // fires from where it is.
  if (!raycastStartSpot) raycastStartSpot = Ref<Transform>(transform());
  if (!muzzleEffectsPosition) muzzleEffectsPosition = Ref<Transform>(transform());
  if (!projectileSpawnSpot) projectileSpawnSpot = Ref<Transform>(transform());
  if (!weaponModel) weaponModel = Ref<SceneObject>(sceneObject());
  if (crosshairTexture.empty()) crosshairTexture = "Texture2D(0x0)";

  // Names fill the lists by position; they never add entries.
  for (std::size_t i = 0; i < bulletHolePoolNames.size(); ++i) {
    SceneObject* o = world().find(bulletHolePoolNames[i]);
    BulletHolePool* pool = o ? o->getComponent<BulletHolePool>() : nullptr;
    // The index must fit as well: a name beyond the end of bulletHoleGroups is skipped with the
    // warning below even if its pool exists.
    if (pool && i < bulletHoleGroups.size())
      bulletHoleGroups[i].bulletHole = Ref<BulletHolePool>(pool);
    else
      Log::warning("The bullet hole pool \"" + bulletHolePoolNames[i] +
                   "\" does not exist or has no BulletHolePool component.");
  }
  for (std::size_t i = 0; i < defaultBulletHolePoolNames.size(); ++i) {
    SceneObject* o = world().find(defaultBulletHolePoolNames[i]);
    BulletHolePool* pool = o ? o->getComponent<BulletHolePool>() : nullptr;
    if (pool && i < defaultBulletHoles.size())
      defaultBulletHoles[i] = Ref<BulletHolePool>(pool);
    else
      Log::warning("The default bullet hole pool \"" + defaultBulletHolePoolNames[i] +
                   "\" has no BulletHolePool component.");
  }
}

void Weapon::update() {
  const float dt = world().time().deltaTime();
  // Accuracy lost to firing returns by a share of the remaining gap, quickly at first and then
  // more slowly.
  currentAccuracy = math::lerp(currentAccuracy, accuracy, accuracyRecoverRate * dt);
  // Each point of lost accuracy widens the gap by 0.8: at 70 out of 80 the crosshair is 8 larger
  // than at rest.
  currentCrosshairSize = startingCrosshairSize + (accuracy - currentAccuracy) * 0.8f;
  fireTimer += dt;
  if (playerWeapon) CheckForUserInput();
  // After the input: the shot that empties the magazine refills it this frame.
  if (reloadAutomatically && currentAmmo <= 0) Reload();
  if (playerWeapon && recoil && type != WeaponType::Beam) recoverFromRecoil();
  if (type == WeaponType::Beam) {
    // Beam() sets the flag whenever it burns, and it is cleared here after each look. A beam that
    // nobody has held since the last frame is therefore stopped, which is how a remotely fired
    // beam goes out once the calls cease.
    if (!beaming) StopBeam();
    beaming = false;
  }
}

// Three locks have to be open: the interval since the last shot, the burst allowance, and canFire,
// which a semi-automatic weapon closes until the trigger is released.
bool Weapon::fireGateOpen() const { return fireTimer >= actualROF && burstCounter < burstRate && canFire; }

void Weapon::CheckForUserInput() {
  TouchInput& input = TouchInput::of(world());
  const float dt = world().time().deltaTime();

  // The release of a charged shot lies inside this test too, so a charge cannot leave before the
  // interval has passed.
  if ((type == WeaponType::Raycast || type == WeaponType::Projectile) && fireGateOpen()) {
    const bool ray = type == WeaponType::Raycast;
    if (input.getButton("Fire1")) {
      if (warmup) {
        // The charge grows in seconds held and stops once it reaches maxWarmup; the last step may
        // carry it slightly over.
        if (heat < maxWarmup) heat += dt;
      } else {
        ray ? Fire() : Launch();
      }
    }
    // A charged shot leaves on release, unless it is cancelled.
    if (warmup && input.getButtonUp("Fire1")) {
      // Cancelling throws away the charge without using a round or starting the fire interval.
      if (allowCancel && input.getButton("Cancel"))
        heat = 0;
      else
        ray ? Fire() : Launch();
    }
  }

  restAfterBurst(dt);
  if (type == WeaponType::Beam) beamStep(input.getButton("Fire1"));

  if (input.getButtonDown("Reload")) Reload();
  // Comes after the firing code on purpose. A charged semi-automatic shot leaves on this same
  // release and closes canFire; opened any earlier, it would stay shut until the next release.
  if (input.getButtonUp("Fire1")) canFire = true;
}

void Weapon::updateCoolDown() {
  // Two thresholds keep the beam from flickering at its limit. With a maxBeamHeat of 2, cooling
  // starts at 2 and ends at 1; in between the flag keeps its value.
  if (beamHeat >= maxBeamHeat)
    coolingDown = true;
  else if (beamHeat <= maxBeamHeat - 0.5f * maxBeamHeat)
    coolingDown = false;
}

void Weapon::countShot() {
  fireTimer = 0;
  burstCounter += 1;
  // A semi-automatic weapon is locked here and opened again by the trigger's release in
  // CheckForUserInput().
  if (auto_ == Auto::Semi) canFire = false;
}

// --- the ray-cast shot -----------------------------------------------------

bool Weapon::takeRound() {
  // Counted before the ammunition is checked, so a dry click also waits out the interval and does
  // not repeat every frame.
  countShot();
  if (currentAmmo <= 0) {
    DryFire();
    return false;
  }
  if (!infiniteAmmo) currentAmmo -= 1;
  // Only a round that really leaves is heard; a dry click returned earlier.
  reportGunfire();
  return true;
}

void Weapon::Fire() {
  if (!takeRound()) return;

  Random& random = world().random();
  // One round of ammunition may send several rays, as a shotgun does; each is aimed, reported and
  // applied separately.
  for (int i = 0; i < shotPerRound; ++i) {
    Transform* spot = raycastStartSpot ? raycastStartSpot.get() : &transform();
    // The spread on each axis comes from the missing accuracy: 100 gives none, 80 gives up to 0.02
    // either way.
    const float s = (100 - currentAccuracy) / 1000;
    Vec3 direction = spot->forward();
    direction.x += random.range(-s, s);
    direction.y += random.range(-s, s);
    direction.z += random.range(-s, s);
    // Lowered for each ray, so later pellets of the same round scatter more widely. It does not
    // fall below 0.
    currentAccuracy = std::max(0.0f, currentAccuracy - accuracyDropPerShot);
    direction = glm::normalize(direction);

    std::optional<PhysicsHit> hit = Physics::raycast(world(), spot->position(), direction, range);
    // Built before any damage is dealt, so it describes the target as the ray met it.
    ShotReport shot = ShotReport::aimed(sceneObject(), spot->position(), direction, range, hit ? &*hit : nullptr);
    // Tells listeners such as ShotImpacts that this weapon marks the surface itself, so they add
    // no second hole.
    shot.placesOwnHoles = makeBulletHoles;
    if (!hit) {
      // Misses are reported too, and listeners have to check the report's hit before using its
      // target.
      ShotReports::of(world()).report(std::move(shot));
      continue;
    }

    // Example of a charge: with a power of 80, a heat of 1.5 and a powerMultiplier of 2, the ray
    // deals 240. Heat is spent on a hit, not on a miss.
    float damage = power;
    if (warmup) {
      // The charge goes with the first ray that hits.
      damage = power * (heat * powerMultiplier);
      heat = 0;
    }
    hurtHitObject(*hit, damage, direction, false);
    placeBulletHole(*hit);
    if (makeHitEffects) spawnHitEffects(*hit);
    // The base power pushes, not the charged damage.
    if (hit->rigidbody) hit->rigidbody->addForce(direction * power * forceMultiplier, ForceMode::Force);
    // The report is moved away here, so nothing after this line may read it.
    ShotReports::of(world()).report(std::move(shot));
  }
  afterShot();
}

void Weapon::hurtHitObject(const PhysicsHit& hit, float damage, const Vec3& attackDir, bool beamHit) {
  SceneObject& target = hit.collider->sceneObject();
  const Vec3 gunPosition = transform().position();
  // Passed as a signed change, negative for harm. For a beam the damage argument is ignored:
  // beamPower goes out here and a fixed amount to zombies.
  sendMessageUpwards(target, "ChangeHealth", -(beamHit ? beamPower : damage));
  // The beam does not set off explosive props directly; only ray-cast shots do.
  if (!beamHit) hurtExplosiveProp(target);
  hurtZombieStruck(target, beamHit ? kBeamZombieDamage : damage, attackDir, gunPosition, transform());
  // These receivers get a hundredth of the amount, so 80 arrives as 0.8.
  if (shooterAIEnabled && hit.transform)
    sendMessageUpwards(hit.transform->sceneObject(), "Damage", (beamHit ? beamPower : damage) / 100);
}

// Runs once per round, however many rays or projectiles it held, so a shotgun kicks, flashes and
// sounds once.
void Weapon::afterShot() {
  ++shotsFired_;
  if (recoil) Recoil();
  spawnMuzzleEffect();
  if (spitShells) spitShell();
  if (AudioSource* audio = audioSource(); audio && fireSound) audio->playOneShot(fireSound);
}

const SpawnTemplate* Weapon::pickMuzzleEffect() {
  if (!makeMuzzleEffects || muzzleEffects.empty()) return nullptr;
  // The upper end is left out, so the index stays inside the list. An empty slot may be drawn, and
  // then there is no flash.
  const int index = world().random().range(0, static_cast<int>(muzzleEffects.size()));
  const SpawnTemplate& effect = muzzleEffects[static_cast<std::size_t>(index)];
  return effect ? &effect : nullptr;
}

void Weapon::spawnMuzzleEffect() {
  if (const SpawnTemplate* effect = pickMuzzleEffect()) {
    Transform* at = muzzleEffectsPosition ? muzzleEffectsPosition.get() : &transform();
    effect->instantiate(world(), at->position(), at->rotation());
  }
}

void Weapon::spitShell() {
  Random& random = world().random();
  // The three random numbers are drawn before the shell is checked, so the shared random sequence
  // advances equally with or without a shell set.
  const float force = shellSpitForce + random.range(0.0f, shellForceRandom);
  const float spinX = shellSpitTorqueX + random.range(-shellTorqueRandom, shellTorqueRandom);
  const float spinY = shellSpitTorqueY + random.range(-shellTorqueRandom, shellTorqueRandom);
  if (!shell) return;
  Transform* at = shellSpitPosition ? shellSpitPosition.get() : &transform();
  SceneObject& made = shell.instantiate(world(), at->position(), at->rotation());
  if (Rigidbody* body = made.getComponent<Rigidbody>()) {
    // Pushed along the shell's own x axis, so the rotation of the spit position decides which way
    // it flies.
    body->addRelativeForce(Vec3(force, 0, 0), ForceMode::Impulse);
    body->addRelativeTorque(Vec3(spinX, spinY, 0), ForceMode::Impulse);
  }
}

void Weapon::spawnHitEffects(const PhysicsHit& hit) {
  const Quat standing = surfaceRotation(hit.normal);
  for (const SpawnTemplate& effect : hitEffects)
    if (effect) effect.instantiate(world(), hit.point, standing);
}

// --- bullet holes ----------------------------------------------------------

bool Weapon::groupMatches(const SmartBulletHoleGroup& group, const PhysicsHit& hit) const {
  switch (bhSystem) {
    case BulletHoleSystem::Tag:
      return hit.collider->sceneObject().tag() == group.tag;
    case BulletHoleSystem::Material: {
      // An object without a mesh renderer matches no group in this mode.
      const MeshRenderer* renderer = FindMeshRenderer(hit.collider->sceneObject());
      return renderer && MeshRendererAccess::sharedMaterial(renderer) == group.material;
    }
    case BulletHoleSystem::Physic_Material:
      return hit.collider->sharedMaterial() == group.physicMaterial;
  }
  return false;
}

void Weapon::placeBulletHole(const PhysicsHit& hit) {
  // Exceptions are tested before anything else, so they win even over a group that matches the
  // same surface.
  for (const SmartBulletHoleGroup& exception : bulletHoleExceptions)
    if (groupMatches(exception, hit)) return;
  if (!makeBulletHoles) return;

  // All matching groups are gathered and one is drawn at random, which lets several groups with
  // the same tag vary the holes.
  std::vector<const SmartBulletHoleGroup*> matched;
  for (const SmartBulletHoleGroup& group : bulletHoleGroups)
    if (groupMatches(group, hit)) matched.push_back(&group);
  Random& random = world().random();
  auto pick = [&random](const auto& list) {
    return list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
  };
  Ref<BulletHolePool> pool;
  if (!matched.empty()) {
    // A matched group whose pool is missing leaves no hole; the default pools serve only when
    // nothing matched.
    pool = pick(matched)->bulletHole;
  } else {
    if (defaultBulletHoles.empty()) return;
    pool = pick(defaultBulletHoles);  // no group matched: one of the default pools
  }
  if (BulletHolePool* p = pool.get()) p->PlaceBulletHole(hit.point, surfaceRotation(hit.normal));
}

MeshRenderer* Weapon::FindMeshRenderer(SceneObject& object) { return MeshRendererAccess::find(object); }

// --- ammunition --------------------------------------------------------------

void Weapon::Reload() {
  currentAmmo = ammoCapacity;
  // The magazine is full at once; the wait comes from the negative timer. With a reloadTime of 2
  // and an interval of 0.1, the next shot is possible after 2.1 seconds.
  fireTimer = -reloadTime;
  if (AudioSource* audio = audioSource(); audio && reloadSound) audio->playOneShot(reloadSound);
  sendMessageUpwards(sceneObject(), "OnKestrelReload");
}

void Weapon::reportGunfire() {
  // Zombies within earshot hear the game's own guns as they hear the
  // framework's (the same radius).
  constexpr float kHeardWithin = 35;
  reportNoise(world(), transform().position(), kHeardWithin, &transform());
}

void Weapon::DryFire() {
  if (AudioSource* audio = audioSource(); audio && dryFireSound) audio->playOneShot(dryFireSound);
}

// --- the projectile shot -----------------------------------------------------

void Weapon::Launch() {
  if (!takeRound()) return;
  for (int i = 0; i < shotPerRound; ++i) {
    // The round is already spent here, so a missing template still uses ammunition and goes on to
    // afterShot().
    if (!projectile) {
      Log::warning("Projectile to be instantiated is null.  Make sure to set the Projectile field in the inspector.");
      continue;
    }
    Transform* at = projectileSpawnSpot ? projectileSpawnSpot.get() : &transform();
    SceneObject& made = projectile.instantiate(world(), at->position(), at->rotation());
    // The messages go out straight after creation, because a Projectile reads initialForce in its
    // start(). A heat of 1.5 with a multiplier of 2 sends 3.
    if (warmup) {
      // Only the first projectile of a charged round gets the charge.
      if (multiplyPower) sendMessage(made, "MultiplyDamage", heat * powerMultiplier);
      if (multiplyForce) sendMessage(made, "MultiplyInitialForce", heat * initialForceMultiplier);
      heat = 0;
    }
  }
  afterShot();
}

// --- the beam ----------------------------------------------------------------

LineRenderer& Weapon::beamLine() {
  // The line object is kept from frame to frame while the beam burns; after StopBeam() has removed
  // it, the next call builds a new one under the weapon.
  if (SceneObject* existing = beamGO.get())
    if (LineRenderer* line = existing->getComponent<LineRenderer>()) return *line;
  SceneObject& made = world().createObject(beamTypeName, &transform());
  beamGO = Ref<SceneObject>(made);
  return made.addComponent<LineRenderer>();
}

void Weapon::Beam() {
  sendMessageUpwards(sceneObject(), "OnKestrelBeaming");
  // Read and cleared by update(), which would otherwise stop the beam in this frame.
  beaming = true;
  reportGunfire();
  // Heat is counted in seconds of burning, so maxBeamHeat is the longest unbroken burn from cold.
  if (!infiniteBeam) beamHeat += world().time().deltaTime();

  LineRenderer& line = beamLine();
  line.setMaterial(beamMaterial);
  // Has to follow setMaterial(), since the tint is written to the material the line holds at that
  // moment.
  line.instanceMaterial()->setColor("_TintColor", beamColor);
  line.startWidth = startBeamWidth;
  line.endWidth = endBeamWidth;

  Transform* spot = raycastStartSpot ? raycastStartSpot.get() : &transform();
  std::vector<Vec3> points{spot->position()};
  Vec3 last = spot->position();
  Vec3 origin = last;
  Vec3 direction = spot->forward();
  int reflections = 0;
  // Each pass traces one straight piece. It adds that piece's end to points, and goes on only if
  // the surface reflects.
  for (;;) {
    const Vec3 unit = glm::normalize(direction);
    // Stays the end point if nothing is hit, so a free beam is drawn at full range.
    Vec3 next = origin + unit * range;
    std::optional<PhysicsHit> hit = Physics::raycast(world(), origin, unit, range);
    bool again = false;
    if (hit) {
      ShotReport shot = ShotReport::aimed(sceneObject(), origin, unit, range, &*hit);
      shot.beam = true;
      next = hit->point;
      // Uses the previous corner held in last, so it has to be worked out before last is moved to
      // this hit.
      direction = math::reflect(hit->point - last, hit->normal);
      origin = hit->point;
      last = hit->point;
      if (makeHitEffects) spawnHitEffects(*hit);
      hurtHitObject(*hit, kBeamZombieDamage, unit, true);
      ShotReports::of(world()).report(std::move(shot));
      reflections += 1;
      // With no reflectionMaterial set, any surface reflects; otherwise just those whose shared
      // material equals it.
      bool mirror = !reflectionMaterial;
      if (!mirror) {
        const MeshRenderer* surface = FindMeshRenderer(hit->collider->sceneObject());
        mirror = surface && MeshRendererAccess::sharedMaterial(surface) == reflectionMaterial;
      }
      // The count includes the current hit, so with maxReflections at 3 the third hit ends the
      // beam: three pieces and four points. The length test keeps a zero direction from being
      // normalised in the next pass.
      again = reflections < maxReflections && reflect && mirror && glm::length(direction) > 1e-6f;
    }
    points.push_back(next);
    if (!again) break;
  }

  line.setPositionCount(static_cast<int>(points.size()));
  Transform* muzzle = muzzleEffectsPosition ? muzzleEffectsPosition.get() : &transform();
  for (std::size_t i = 0; i < points.size(); ++i) {
    line.setPosition(static_cast<int>(i), points[i]);
    // The first point is the beam's start, which gets its own effect after the loop.
    if (i == 0) continue;
    if (const SpawnTemplate* effect = pickMuzzleEffect()) effect->instantiate(world(), points[i], muzzle->rotation());
  }
  if (const SpawnTemplate* effect = pickMuzzleEffect())
    effect->instantiate(world(), muzzle->position(), muzzle->rotation(), spot);

  // Beam() runs again in each frame it is held, so the sound is started only when silent;
  // otherwise it would restart constantly.
  if (AudioSource* audio = audioSource(); audio && !audio->isPlaying()) {
    audio->clip = fireSound;
    audio->play();
  }
}

void Weapon::StopBeam() {
  // Also called while no beam burns, and this is what cools the weapon: one second of heat per
  // second, down to 0.
  beamHeat = std::max(beamHeat - world().time().deltaTime(), 0.0f);
  if (AudioSource* audio = audioSource()) audio->stop();
  if (SceneObject* line = beamGO.get()) world().destroy(*line);
  // Emptied so that beamLine() makes a new line instead of reaching for the destroyed one.
  beamGO.reset();
  sendMessageUpwards(sceneObject(), "OnKestrelStopBeaming");
}

// --- recoil ------------------------------------------------------------------

void Weapon::Recoil() {
  if (!playerWeapon) return;
  SceneObject* model = weaponModel.get();
  if (!model) {
    Log::warning("Weapon Model is null.  Make sure to set the Weapon Model field in the inspector.");
    return;
  }
  Random& random = world().random();
  const float kick = random.range(recoilKickBackMin, recoilKickBackMax);
  const float tilt = random.range(recoilRotationMin, recoilRotationMax);
  // The kick moves the model back along its own z axis and adds to what is left of earlier kicks;
  // recoverFromRecoil() takes it away again.
  model->transform().translate(Vec3(0, 0, -kick), Space::Self);
  // The negative turn about the right axis tips the muzzle upwards.
  model->transform().rotate(math::kRight, -tilt, Space::Self);
}

void Weapon::recoverFromRecoil() {
  SceneObject* model = weaponModel.get();
  if (!model) return;
  Transform& m = model->transform();
  // The share is limited to 1 so that a long frame ends exactly at the rest pose instead of beyond
  // it. At a rate of 10 and 0.016 seconds the model covers 16 percent of the way.
  const float t = math::clamp01(recoilRecoveryRate * world().time().deltaTime());
  m.setPosition(glm::mix(m.position(), transform().position(), t));
  m.setRotation(math::slerp(m.rotation(), transform().rotation(), t));
}

// --- firing without touch input ----------------------------------------------

void Weapon::RemoteFire() { AIFiring(); }

// Meant to be called frame after frame: each call moves the burst pause on by a single frame's
// time, and a beam burns only in frames with a call.
void Weapon::AIFiring() {
  if (type == WeaponType::Raycast && fireGateOpen()) startRoutine(DelayFire());
  // No burst limit for projectiles here.
  if (type == WeaponType::Projectile && fireTimer >= actualROF && canFire) startRoutine(DelayLaunch());
  restAfterBurst(world().time().deltaTime());
  if (type == WeaponType::Beam) beamStep(true);
}

// A full burst rests for burstPause before the next one may start.
void Weapon::restAfterBurst(float dt) {
  // With a burstRate of 3 the third shot closes fireGateOpen(). The pause is timed from then on,
  // and resetting the counter opens it again.
  if (burstCounter < burstRate) return;
  burstTimer += dt;
  if (burstTimer >= burstPause) {
    burstCounter = 0;
    burstTimer = 0;
  }
}

// The beam burns while it is wanted and not too hot, and cools otherwise.
void Weapon::beamStep(bool wanted) {
  if (wanted && beamHeat <= maxBeamHeat && !coolingDown)
    Beam();
  else
    StopBeam();
  // Judged after the heat has changed, so a beam that reaches its limit in this frame is already
  // barred in the next.
  updateCoolDown();
}

Routine Weapon::DelayFire() {
  // Counted before the wait, so the interval runs from the order to fire and repeated calls do not
  // start a routine each time. Fire() sets the timer back again when the round leaves.
  countShot();
  sendMessageUpwards(sceneObject(), "OnKestrelFire");
  co_await waitSeconds(delayBeforeFire);
  Fire();
}

Routine Weapon::DelayLaunch() {
  // Counted ahead of the delay for the same reason as in DelayFire().
  countShot();
  sendMessageUpwards(sceneObject(), "OnKestrelLaunch");
  co_await waitSeconds(delayBeforeFire);
  Launch();
}

// --- overlay -----------------------------------------------------------------

void Weapon::onGui(OverlayCanvas& canvas) {
  // Only Fire() lowers accuracy and these types do not use it, so it is held at full and their
  // crosshair keeps its starting size.
  if (type == WeaponType::Projectile || type == WeaponType::Beam) currentAccuracy = accuracy;
  const int screenWidth = static_cast<int>(canvas.screenWidth());
  const int screenHeight = static_cast<int>(canvas.screenHeight());
  if (showCrosshair) {
    // Halved as whole numbers, so the centre falls on a whole pixel: a height of 1081 gives 540.
    const float cx = static_cast<float>(screenWidth / 2);
    const float cy = static_cast<float>(screenHeight / 2);
    const float g = currentCrosshairSize;
    const float L = static_cast<float>(crosshairLength);
    const float W = static_cast<float>(crosshairWidth);
    const float h = static_cast<float>(crosshairWidth / 2);
    // In the colour the player chose for crosshairs.
    const HudSettings* hud = world().tryGet<HudSettings>();
    const Color tint = hud ? hud->crosshair : Color::white();
    // Each bar starts g away from the centre. With cx 960, L 20 and g 10, the left bar covers 930
    // to 950 and the right one 970 to 990.
    canvas.drawTexture({cx - L - g, cy - h, L, W}, crosshairTexture, tint);
    canvas.drawTexture({cx + g, cy - h, L, W}, crosshairTexture, tint);
    canvas.drawTexture({cx - h, cy - L - g, W, L}, crosshairTexture, tint);
    canvas.drawTexture({cx - h, cy + g, W, L}, crosshairTexture, tint);
  }
  if (showCurrentAmmo) {
    // Heat is shown in hundredths, cut to whole numbers: 1.25 out of 2 reads "Heat: 125/200".
    const std::string text =
        type == WeaponType::Beam
            ? "Heat: " + std::to_string(static_cast<int>(beamHeat * 100)) + "/" +
                  std::to_string(static_cast<int>(maxBeamHeat * 100))
            : "Ammo: " + std::to_string(currentAmmo);
    canvas.drawLabel({10, static_cast<float>(screenHeight) - 30, 100, 20}, text);
  }
}

}  // namespace rw
