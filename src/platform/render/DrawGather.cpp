/*
 * Builds the frame's flat list of draw items from the render scene's mesh renderers, skinned
 * bodies and decals. For each one gather() resolves a look and a colour, works out a model matrix
 * and hands them to add(), which drops what would draw nothing. numberBatches() then gives items
 * with equal mesh, look and face flags the same number. Looks, material entries and batch keys
 * last one frame, while custom meshes live on across frames. Items hold pointers into these
 * stores, so a list is good only until the next gather().
 */
#include "platform/render/DrawGather.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Decal.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PoseBlend.h"
#include "platform/render/RenderScene.h"
#include "platform/render/ShapeMeshes.h"

namespace rw {
namespace {

// The property counts down as the dissolve counts up: 0.25 gives 0.75. A renderer without the
// property, or without a material, stays whole.
float dissolveOf(const Renderer& r) {
  const MaterialData* m = r.material().get();
  if (!m || !m->hasProperty("_Progress")) return 0;
  return std::clamp(1.0f - m->getFloat("_Progress", 1), 0.0f, 1.0f);
}

// The largest stretch the matrix gives any direction (for bounding spheres).
float maxScale(const glm::mat4& m) {
  return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                             glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// Multiplies the size into the caller's matrix, so model must be read after the call. The handles
// are static, which lets items keep the returned address.
const MeshHandle& shapeMesh(RenderShape shape, const Vec3& size, glm::mat4& model) {
  static const MeshHandle box = ShapeMeshes::box(), sphere = ShapeMeshes::sphere(),
                          cylinder = ShapeMeshes::cylinder(), plane = ShapeMeshes::plane();
  switch (shape) {
    case RenderShape::Box: model = glm::scale(model, size); return box;
    case RenderShape::Sphere: model = glm::scale(model, size); return sphere;
    case RenderShape::Cylinder: model = glm::scale(model, size); return cylinder;
    case RenderShape::Plane: model = glm::scale(model, Vec3(size.x, 1, size.z)); return plane;
    case RenderShape::Capsule:
    case RenderShape::Custom:
    default: {
      // Made one unit across and `steps` tenths tall, then scaled: the caps stay round.
      static std::vector<MeshHandle> capsules(401);
      // The step count indexes the table, so it must lie within 0 to 400; the table is never
      // resized, so references handed out earlier hold. With 20 steps the mesh is 2 tall, and a
      // size of 0.9 by 1.8 scales by 0.9 both across and up.
      const int steps = ShapeMeshes::capsuleSteps(size);
      MeshHandle& mesh = capsules[std::size_t(steps)];
      if (!mesh) mesh = ShapeMeshes::capsule(steps);
      const float ratio = float(steps) * ShapeMeshes::kCapsuleStep;
      model = glm::scale(model, Vec3(size.x, size.y / ratio, size.z));
      return mesh;
    }
  }
}

}  // namespace

MaterialLook MaterialLook::of(const MaterialData* m, float alpha) {
  MaterialLook look;
  if (m) {
    look.albedo = m->mainTexture ? m->mainTexture->id() : 0;
    look.normal = m->normalMap ? m->normalMap->id() : 0;
    look.blend = m->blend;
    look.triplanar = m->triplanar;
    look.unlit = m->unlit;
    look.textureScale = m->textureScale;
    look.emission = m->emission;
    look.emissionIntensity = m->emissionIntensity;
    look.roughness = m->roughness;
    look.metallic = m->metallic;
    look.normalStrength = m->normalStrength;
  }
  // Only an opaque look is switched; one that already blends keeps its own mode. The margin under
  // one leaves room for rounding in the multiplied alphas.
  if (look.blend == MaterialData::Blend::Opaque && alpha < 0.999f) look.blend = MaterialData::Blend::Alpha;
  return look;
}

const MaterialLook& MaterialLook::plain() {
  static const MaterialLook none;
  return none;
}

Color DrawGather::materialColor(const MaterialData* m) {
  if (!m) return Color::white();
  Color c = m->color;
  if (m->hasProperty("_TintColor")) {
    const Color t = m->getColor("_TintColor");
    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
  }
  return c;
}

DrawGather::Look DrawGather::lookOf(const Renderer& r, std::size_t index, bool decal) {
  // An index past the list or an empty slot falls back to the renderer's own material, which may
  // itself be null.
  const MaterialData* m = index < r.materials.size() && r.materials[index] ? r.materials[index].get()
                                                                          : r.material().get();
  MaterialEntry& entry = entryOf(m);
  const Color c = entry.color;
  const Color t = r.tint;
  const Vec4 color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a);
  if (color.a <= 0) return {m, &MaterialLook::plain(), color};  // draws nothing
  return {m, internLook(entry, m, color.a, decal), color};
}

DrawGather::MaterialEntry& DrawGather::entryOf(const MaterialData* m) {
  // Materials may change between frames, so what they give is worked out
  // anew each frame, but once per material, not once per body part.
  auto [entry, added] = materials_.try_emplace(m);
  if (added) entry->second.color = materialColor(m);
  return entry->second;
}

const MaterialLook* DrawGather::internLook(MaterialEntry& entry, const MaterialData* m, float alpha, bool decal) {
  // Slot 2 is for decals, 1 for faded and 0 for the rest, so one material can serve an alpha of 1
  // and of 0.5 in the same frame without the looks mixing.
  const MaterialLook*& known = entry.looks[decal ? 2 : alpha < 0.999f ? 1 : 0];
  if (known) return known;
  MaterialLook look = MaterialLook::of(m, alpha);
  if (decal && look.blend == MaterialData::Blend::Opaque) look.blend = MaterialData::Blend::Alpha;
  // Materials that differ only in colour meet here and get the same pointer, which later lets them
  // batch. The deque matters: growing it at the end leaves the addresses already given out intact.
  auto [byValue, fresh] = lookByValue_.try_emplace(look, nullptr);
  if (fresh) byValue->second = &looks_.emplace_back(look);
  return known = byValue->second;
}

DrawItem* DrawGather::add(const MeshHandle* mesh, const Look& look, const glm::mat4& model, const Renderer& r,
                          float dissolve) {
  if (!mesh || !*mesh || (*mesh)->indices.empty() || look.color.a <= 0) return nullptr;
  DrawItem& item = items_.emplace_back();
  item.mesh = mesh;
  item.material = look.material;
  item.look = look.look;
  item.model = model;
  item.color = look.color;
  item.dissolve = dissolve;
  item.firstPerson = r.firstPerson;
  item.castShadows = r.castShadows;
  const Mesh& m = **mesh;
  // A mesh with no extent keeps the default radius of -1 and is never culled. Otherwise the sphere
  // spans the box's diagonal: a unit cube scaled by 2 gets about 0.87 * 2 = 1.73.
  if (m.boundsMin != m.boundsMax) {
    item.centre = Vec3(model * Vec4((m.boundsMin + m.boundsMax) * 0.5f, 1));
    item.radius = glm::length(m.boundsMax - m.boundsMin) * 0.5f * maxScale(model);
  }
  // The pointer lasts only until the next add(), since the vector may move its items when it
  // grows.
  return &item;
}

void DrawGather::gather(const RenderScene& scene, const PoseBlend* poses) {
  // Items and material entries point into the looks, so all are emptied together; a kept entry
  // would hold a pointer to a look that is gone.
  items_.clear();
  looks_.clear();
  lookByValue_.clear();
  materials_.clear();
  auto worldMatrix = [poses](const Transform& t) { return poses ? poses->worldMatrix(t) : t.localToWorldMatrix(); };
  for (MeshRenderer* r : scene.meshes()) {
    const Look look = lookOf(*r, 0);
    if (look.color.a <= 0) continue;
    glm::mat4 model = worldMatrix(r->transform());
    const float dissolve = dissolveOf(*r);
    if (r->asset) {
      add(&r->asset, look, model, *r, dissolve);
    } else if (r->shape == RenderShape::Custom) {
      if (DrawItem* item = add(customMesh(*r), look, model, *r, dissolve)) item->doubleSided = true;
    } else {
      const MeshHandle& mesh = shapeMesh(r->shape, r->size, model);
      add(&mesh, look, model, *r, dissolve);
    }
  }
  for (SkinnedMeshRenderer* r : scene.skinned()) {
    const glm::mat4 toWorld = worldMatrix(r->transform());
    const float dissolve = dissolveOf(*r);
    if (!r->model) {
      const Look look = lookOf(*r, 0);
      const RenderShape shape = r->shape == RenderShape::Custom ? RenderShape::Capsule : r->shape;
      // The shape's middle is at its origin, so a body 1.8 tall is lifted 0.9 to stand on its
      // feet; a plane has no height to lift.
      const float lift = shape == RenderShape::Plane ? 0.0f : r->size.y * 0.5f;
      glm::mat4 model = glm::translate(toWorld, Vec3(0, lift, 0));
      const MeshHandle& mesh = shapeMesh(shape, r->size, model);
      add(&mesh, look, model, *r, dissolve);
      continue;
    }
    // Parts share bones: each bone's world matrix is worked out once.
    boneWorld_.resize(r->bonePose.size());
    for (std::size_t b = 0; b < r->bonePose.size(); ++b) boneWorld_[b] = toWorld * r->bonePose[b];
    // A body's parts mostly share one or two materials: work each out once.
    Look looks[4];
    bool known[4] = {false, false, false, false};
    for (const RigidModelPart& part : r->model->parts) {
      // The range test guards the shift, which is undefined for a negative or too large count;
      // bones from 64 up cannot be hidden.
      if (part.bone >= 0 && part.bone < 64 && (r->hiddenBones >> part.bone) & 1u) continue;
      const std::size_t index = std::size_t(std::max(part.material, 0));
      Look look;
      if (index < 4) {
        if (!known[index]) looks[index] = lookOf(*r, index), known[index] = true;
        look = looks[index];
      } else {
        look = lookOf(*r, index);
      }
      // A part with no bone, or with one outside the pose, moves with the body's own matrix.
      const bool posed = part.bone >= 0 && std::size_t(part.bone) < r->bonePose.size();
      const glm::mat4 model = (posed ? boneWorld_[std::size_t(part.bone)] : toWorld) * part.offset;
      if (DrawItem* item = add(&part.mesh, look, model, *r, dissolve)) item->castShadows = r->castShadows && part.castShadows;
    }
  }
  static const MeshHandle quad = ShapeMeshes::plane();
  for (Decal* d : scene.decals()) {
    const Look look = lookOf(*d, 0, true);
    const glm::mat4 model = glm::scale(d->transform().localToWorldMatrix(), Vec3(d->size.x, 1, d->size.y));
    if (DrawItem* item = add(&quad, look, model, *d, 0)) {
      item->decal = true;
      item->castShadows = false;
    }
  }
  // Entries go only when their owner is gone, so the handles this frame's items point at stay.
  dropDeadCustomMeshes();
  numberBatches();
}

void DrawGather::numberBatches() {
  keyBatch_.clear();
  for (DrawItem& item : items_) {
    const BatchKey key{(*item.mesh)->id(), item.look, std::uint32_t(item.doubleSided) | std::uint32_t(item.decal) << 1};
    // The size is read before the insertion, so new keys count up from 0: keys A, B, A get 0, 1,
    // 0.
    item.batch = keyBatch_.try_emplace(key, std::uint32_t(keyBatch_.size())).first->second;
  }
}

std::size_t DrawGather::BatchKeyHash::operator()(const BatchKey& k) const {
  return std::hash<std::uint64_t>{}(k.mesh * 0x9E3779B97F4A7C15ull ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(k.look)) ^
                                    std::uint64_t(k.flags) << 58);
}

namespace {
std::size_t mix(std::size_t h, std::uint64_t v) {
  return h ^ (std::hash<std::uint64_t>{}(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}
}  // namespace

std::size_t MaterialLookHash::operator()(const MaterialLook& look) const {
  std::size_t h = std::hash<std::uint64_t>{}(look.albedo);
  h = mix(h, look.normal);
  // Packs the blend mode in the low bits with the two flags at bits 4 and 5; an overlap would only
  // cost collisions, since equality still compares every field.
  h = mix(h, std::uint64_t(look.blend) | std::uint64_t(look.triplanar) << 4 | std::uint64_t(look.unlit) << 5);
  h = mix(h, std::bit_cast<std::uint32_t>(look.textureScale));
  h = mix(h, std::bit_cast<std::uint32_t>(look.emission.r) ^ std::uint64_t(std::bit_cast<std::uint32_t>(look.emission.g)) << 32);
  h = mix(h, std::bit_cast<std::uint32_t>(look.emission.b) ^ std::uint64_t(std::bit_cast<std::uint32_t>(look.roughness)) << 32);
  h = mix(h, std::bit_cast<std::uint32_t>(look.metallic) ^ std::uint64_t(std::bit_cast<std::uint32_t>(look.normalStrength)) << 32);
  h = mix(h, std::bit_cast<std::uint32_t>(look.emissionIntensity));
  return h;
}

const MeshHandle* DrawGather::customMesh(MeshRenderer& r) {
  // Map entries keep their address when others are added, so the pointer returned below stays good
  // for the items.
  CustomEntry& e = custom_[r.id()];
  if (!e.mesh || e.vertexCount != r.mesh.vertices.size() || e.indexCount != r.mesh.indices.size()) {
    e.owner = Ref<MeshRenderer>(&r);
    e.vertexCount = r.mesh.vertices.size();
    e.indexCount = r.mesh.indices.size();
    e.mesh = std::make_shared<const Mesh>(ShapeMeshes::fromTriangles(r.mesh, r.name()));
  }
  return &e.mesh;
}

void DrawGather::dropDeadCustomMeshes() {
  for (auto it = custom_.begin(); it != custom_.end();)
    it = it->second.owner ? std::next(it) : custom_.erase(it);
}

}  // namespace rw
