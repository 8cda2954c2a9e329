#include "content/combat/ZombieTemplate.h"

#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include "combat/CharacterDamage.h"
#include "combat/DissolveMaterial.h"
#include "combat/NPCAttack.h"
#include "combat/ZombieVoice.h"
#include "content/combat/CombatMaterials.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/shooter/CorpseRemover.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/ImpactEffects.h"
#include "platform/shooter/NavAgent.h"
#include "platform/shooter/PlayClipAt.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/shooter/ZombieHunt.h"
#include "platform/shooter/ZombieSenses.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw::content {

namespace {

// One body part: where it sits above the feet and its shape. Parts do not
// overlap, so the loose ragdoll pieces do not push each other apart.
struct Part {
  const char* name;
  Vec3 position;
  enum class Kind { Box, Sphere, Capsule } kind;
  Vec3 size;  // box: edges; sphere: radius in x; capsule: radius, height
};

constexpr Part kParts[] = {
    {"Hips", {0, 0.95f, 0}, Part::Kind::Box, {0.36f, 0.2f, 0.22f}},
    {"Chest", {0, 1.27f, 0}, Part::Kind::Box, {0.4f, 0.3f, 0.24f}},
    {"Head", {0, 1.62f, 0}, Part::Kind::Sphere, {0.14f, 0, 0}},
    {"LeftArm", {-0.42f, 1.2f, 0}, Part::Kind::Capsule, {0.07f, 0.6f, 0}},
    {"RightArm", {0.42f, 1.2f, 0}, Part::Kind::Capsule, {0.07f, 0.6f, 0}},
    {"LeftLeg", {-0.12f, 0.42f, 0}, Part::Kind::Capsule, {0.08f, 0.8f, 0}},
    {"RightLeg", {0.12f, 0.42f, 0}, Part::Kind::Capsule, {0.08f, 0.8f, 0}},
};

// The zombie's capsule stops below the head and between the arms, so head
// and arm shots reach the hit zones and body shots the capsule.
constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.45f;

constexpr float kPartMass = 6;

struct Body {
  bool kinematic;
  float mass;
};

constexpr std::uint32_t kZombieSight =
    layerBit(0) | layerBit(kPlayerLayer) | layerBit(kZombieLayer) | layerBit(kPlayerLeanLayer);

// A part with `body` set is a rigidbody of its own; without, its collider
// joins the nearest body above it.
SceneObject& addPart(World& world, Transform& parent, const Part& part, std::optional<Body> body) {
  SceneObject& o = world.createObject(part.name, &parent);
  o.setLayer(kZombieLayer);
  o.setTag("Flesh");
  o.transform().setLocalPosition(part.position);
  switch (part.kind) {
    case Part::Kind::Box:
      o.addComponent<BoxCollider>().setSize(part.size);
      break;
    case Part::Kind::Sphere:
      o.addComponent<SphereCollider>().setRadius(part.size.x);
      break;
    case Part::Kind::Capsule: {
      auto& c = o.addComponent<CapsuleCollider>();
      c.setRadius(part.size.x);
      c.setHeight(part.size.y);
      break;
    }
  }
  if (body) {
    auto& rigidbody = o.addComponent<Rigidbody>();
    rigidbody.setKinematic(body->kinematic);
    rigidbody.setMass(body->mass);
  }
  return o;
}

SceneObject& buildRagdoll(World& world) {
  SceneObject& root = world.createObject("ZombieRagdoll");
  root.setLayer(kZombieLayer);
  MeshRendererAccess::addSkinned(root, {0.6f, 1.8f, 0.6f}, zombieSkinMaterial());
  root.addComponent<CorpseRemover>().setEnabled(false);
  for (const Part& part : kParts) addPart(world, root.transform(), part, Body{false, kPartMass});
  return root;
}

SceneObject& buildZombie(World& world, const ZombieOptions& options) {
  SceneObject& root = world.createObject("Zombie");
  root.setTag("Enemy");
  root.setLayer(kZombieLayer);
  auto& capsule = root.addComponent<CapsuleCollider>();
  capsule.setRadius(kCapsuleRadius);
  capsule.setHeight(kCapsuleHeight);
  capsule.setCenter({0, kCapsuleHeight / 2, 0});
  if (!options.limbBodies) {
    auto& body = root.addComponent<Rigidbody>();
    body.setKinematic(true);
    body.setMass(kPartMass * static_cast<float>(std::size(kParts)));
  }
  MeshRendererAccess::addSkinned(root, {0.6f, 1.8f, 0.6f}, zombieSkinMaterial());

  auto& brain = root.addComponent<ZombieBrain>();
  brain.faction = options.faction;
  brain.searchMask = kZombieSight;
  brain.attackDelay = options.attackDelay;
  auto& agent = root.addComponent<NavAgent>();
  agent.radius = kCapsuleRadius;
  agent.speed = options.runSpeed;
  if (options.hunts) {
    root.addComponent<ZombieSenses>().sightRange = options.sightRange;
    auto& hunt = root.addComponent<ZombieHunt>();
    hunt.runSpeed = options.runSpeed;
    hunt.attackRange = options.attackRange;
  }
  root.addComponent<Animator>();
  auto& voice = root.addComponent<AudioSource>();
  sound::makeZombieVoice(voice);
  auto& says = root.addComponent<ZombieVoice>();
  says.groan = voice.clip = sound::clip("ZombieGroan");
  says.snarl = sound::clip("ZombieSnarl");
  says.attackCry = sound::clip("ZombieAttack");
  auto& effects = root.addComponent<ImpactEffects>();
  effects.defaultSound = sound::clip("FleshHit");
  root.addComponent<CorpseRemover>();

  for (const Part& part : kParts) {
    SceneObject& limb = addPart(world, root.transform(), part,
                                options.limbBodies ? std::optional<Body>(Body{true, kPartMass}) : std::nullopt);
    auto& zone = limb.addComponent<HitZone>();
    zone.body = Ref<Rigidbody>(limb.getComponentInParent<Rigidbody>());
    const bool head = std::string(part.name) == "Head";
    zone.damageMultiplier = head ? options.headMultiplier : options.limbMultiplier;
    if (head) {
      zone.headShotClip = options.headShotClip;
      zone.sloMoKillChance = options.headSloMoChance;
    }
  }

  SceneObject& bar = world.createObject("HealthBar", &root.transform());
  bar.transform().setLocalPosition({0, 2.0f, 0});
  bar.addComponent<RectTransform>().sizeDelta = {60, 8};
  bar.addComponent<Slider>();
  SceneObject& reward = world.createObject("Reward", &root.transform());
  reward.transform().setLocalPosition({0, 2.3f, 0});
  reward.addComponent<RectTransform>();
  reward.addComponent<Image>().sprite = "coin";

  auto& damage = root.addComponent<CharacterDamage>();
  damage.hitPoints = options.hitPoints;
  damage.Coins = options.coins;
  damage.ScoreImage = Ref<SceneObject>(reward);
  damage.removeCorpse = options.removeCorpse;
  damage.bodyStayTime = options.bodyStayTime;
  damage.sloMoDeathChance = options.sloMoDeathChance;
  if (options.deadReplacement) damage.deadReplacement = zombieRagdollTemplate();
  // The animated death reports the kill and pays the coins at the killing hit.
  Ref<CharacterDamage> self(damage);
  damage.onDie.addListener([self] {
    if (CharacterDamage* d = self.get()) d->DieWithAnimation();
  });
  damage.onDie.addListener([self, coin = sound::clip("Coin")] {  // its reward, heard where it fell
    if (CharacterDamage* d = self.get()) playClipAt(d->world(), coin, d->transform().position() + Vec3(0, 1.5f, 0), 0.6f);
  });
  if (!options.deadReplacement) {
    auto& dissolve = root.addComponent<DissolveMaterial>();
    dissolve.maxDissolve = 100;
    dissolve.minDissolve = 100;
    Ref<DissolveMaterial> fade(dissolve);
    damage.onDie.addListener([fade] {
      if (DissolveMaterial* d = fade.get()) d->_dissolveMaterial();
    });
  }

  auto& attack = root.addComponent<NPCAttack>();
  attack.ImpactEffectsComponent = Ref<ImpactEffects>(effects);
  attack.damage = options.attackDamage;
  attack.isMeleeAttack = options.meleeAttack;
  return root;
}

}  // namespace

SpawnTemplate zombieTemplate(const ZombieOptions& options) {
  return SpawnTemplate("Zombie", [options](World& world) -> SceneObject& { return buildZombie(world, options); });
}

SpawnTemplate zombieRagdollTemplate() {
  return SpawnTemplate("ZombieRagdoll", [](World& world) -> SceneObject& { return buildRagdoll(world); });
}

}  // namespace rw::content
