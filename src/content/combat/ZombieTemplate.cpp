#include "content/combat/ZombieTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/CharacterDamage.h"
#include "combat/DissolveMaterial.h"
#include "combat/NPCAttack.h"
#include "combat/ZombieVoice.h"
#include "content/art/ZombieBody.h"
#include "content/art/ZombieRig.h"
#include "content/combat/CombatMaterials.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RagdollPose.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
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

// The zombie's capsule stops below the head and between the arms, so head
// and arm shots reach the hit zones and body shots the capsule.
constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.45f;

constexpr float kPartMass = 6;
// A corpse's limbs lose their swing quickly and come to rest.
constexpr float kCorpseDrag = 0.1f;
constexpr float kCorpseAngularDrag = 0.8f;

constexpr std::uint32_t kZombieSight =
    layerBit(0) | layerBit(kPlayerLayer) | layerBit(kZombieLayer) | layerBit(kPlayerLeanLayer);

void addShape(SceneObject& o, const ShapeSize& shape) {
  switch (shape.kind) {
    case PartShape::Box: {
      auto& box = o.addComponent<BoxCollider>();
      box.setSize(shape.size);
      box.setCenter(shape.centre);
      break;
    }
    case PartShape::Sphere: {
      auto& sphere = o.addComponent<SphereCollider>();
      sphere.setRadius(shape.size.x);
      sphere.setCenter(shape.centre);
      break;
    }
    case PartShape::Capsule: {
      auto& c = o.addComponent<CapsuleCollider>();
      c.setRadius(shape.size.x);
      c.setHeight(shape.size.y);
      c.setCenter(shape.centre);
      break;
    }
  }
}

// A part's object, at its place on the body standing at rest.
SceneObject& addPart(World& world, Transform& parent, const ZombiePart& part, const Skeleton& skeleton,
                     const Proportions& proportions) {
  SceneObject& o = world.createObject(part.name, &parent);
  o.setLayer(kZombieLayer);
  o.setTag("Flesh");
  o.transform().setLocalPosition(restPosition(skeleton, skeleton.find(part.bone)) + partOffset(part, proportions).position);
  return o;
}

void dress(SkinnedMeshRenderer& renderer, const ZombieLook& look) {
  renderer.model = look.model;
  renderer.materials = look.materials;
  renderer.tint = look.tint;
}

// The dead replacement: every part a loose body of the same mass, held to
// the part nearer the chest by a joint with a human's limits, so the corpse
// falls and lies as a body does. It takes the look and the pose of the
// zombie it replaces (CharacterDamage copies both), and dissolves before
// it is removed; on its own it wears the deck's first look.
SceneObject& buildRagdoll(World& world) {
  const ZombieLook& look = zombieLooks().front();
  const Skeleton& skeleton = *look.skeleton;
  SceneObject& root = world.createObject("ZombieRagdoll");
  root.setLayer(kZombieLayer);
  dress(MeshRendererAccess::addSkinned(root, {0.6f, 1.8f, 0.6f}, zombieSkinMaterial()), look);
  root.addComponent<CorpseRemover>().setEnabled(false);
  // Fades out over the last seconds of its stay (CharacterDamage starts it).
  auto& fade = root.addComponent<DissolveMaterial>();
  fade.maxDissolve = 100;
  fade.minDissolve = 100;
  auto& pose = root.addComponent<RagdollPose>();
  pose.skeleton = look.skeleton;
  std::vector<std::pair<const ZombiePart*, SceneObject*>> made;
  for (const ZombiePart& part : zombieParts()) {
    SceneObject& o = addPart(world, root.transform(), part, skeleton, look.proportions);
    addShape(o, part.body);
    auto& body = o.addComponent<Rigidbody>();
    body.setMass(kPartMass);
    body.setDrag(kCorpseDrag);
    body.setAngularDrag(kCorpseAngularDrag);
    pose.parts.push_back({Ref<Transform>(o.transform()), skeleton.find(part.bone), partOffset(part, look.proportions)});
    made.emplace_back(&part, &o);
  }
  // Joints after every body, so both of a joint's bodies exist when it is made.
  for (const auto& [part, o] : made) {
    if (!part->joint.parent) continue;
    Transform* parent = root.transform().find(part->joint.parent);
    auto& joint = o->addComponent<Joint>();
    joint.kind = part->joint.kind;
    joint.connectedBody = Ref<Rigidbody>(parent->sceneObject().getComponent<Rigidbody>());
    joint.anchor = restPosition(skeleton, skeleton.find(part->joint.atBone)) - o->transform().localPosition();
    joint.axis = part->joint.axis;
    joint.secondaryAxis = part->joint.secondaryAxis;
    joint.limits = part->joint.limits;
  }
  return root;
}

// The parts ride their bones: the hit zones (the head's carries the
// head-shot clip), and the forearms and shins the ragdoll copies its pose from.
void addLimbs(World& world, SceneObject& root, Animator& animator, const ZombieLook& look, const ZombieOptions& options) {
  for (const ZombiePart& part : zombieParts()) {
    SceneObject& limb = addPart(world, root.transform(), part, *look.skeleton, look.proportions);
    animator.link(limb.transform(), part.bone, partOffset(part, look.proportions));
    if (!part.hitZone) continue;
    addShape(limb, part.zone);
    if (options.limbBodies) {
      auto& body = limb.addComponent<Rigidbody>();
      body.setKinematic(true);
      body.setMass(kPartMass);
    }
    auto& zone = limb.addComponent<HitZone>();
    zone.body = Ref<Rigidbody>(limb.getComponentInParent<Rigidbody>());
    const bool head = std::string(part.name) == "Head";
    zone.damageMultiplier = head ? options.headMultiplier : options.limbMultiplier;
    if (head) {
      zone.headShotClip = options.headShotClip;
      zone.sloMoKillChance = options.headSloMoChance;
    }
  }
}

SceneObject& buildZombie(World& world, const ZombieOptions& options, const ZombieLook& look, std::uint32_t draw) {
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
    body.setMass(kPartMass * static_cast<float>(zombieParts().size()));
  }
  dress(MeshRendererAccess::addSkinned(root, {0.6f, 1.8f, 0.6f}, zombieSkinMaterial()), look);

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
  auto& animator = root.addComponent<Animator>();
  animator.controller = look.controller;
  // The swing lands when the brain deals its blow.
  animator.setActionTiming("Attack", options.attackDelay);
  // Zombies of one wave sway and step out of time with each other.
  animator.startAt(0.618034f * static_cast<float>(draw), 1.37f * static_cast<float>(draw % 7));
  auto& voice = root.addComponent<AudioSource>();
  sound::makeZombieVoice(voice);
  auto& says = root.addComponent<ZombieVoice>();
  says.groan = voice.clip = sound::clip("ZombieGroan");
  says.snarl = sound::clip("ZombieSnarl");
  says.attackCry = sound::clip("ZombieAttack");
  auto& effects = root.addComponent<ImpactEffects>();
  effects.defaultSound = sound::clip("FleshHit");
  root.addComponent<CorpseRemover>();

  addLimbs(world, root, animator, look, options);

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
  // Each zombie made from the template takes the next look of the deck.
  auto dealt = std::make_shared<std::uint32_t>(0);
  return SpawnTemplate("Zombie", [options, dealt](World& world) -> SceneObject& {
    const std::vector<ZombieLook>& deck = zombieLooks();
    const std::uint32_t draw = (*dealt)++;
    const ZombieLook& look = options.look >= 0 ? deck[static_cast<std::size_t>(options.look) % deck.size()] : zombieLook(draw);
    return buildZombie(world, options, look, draw);
  });
}

SpawnTemplate zombieRagdollTemplate() {
  return SpawnTemplate("ZombieRagdoll", [](World& world) -> SceneObject& { return buildRagdoll(world); });
}

}  // namespace rw::content
