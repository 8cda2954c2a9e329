#pragma once
// What the game changes and a renderer backend draws: meshes with a shared
// material, skinned meshes, line strips, particle effects, lights and cameras.
// Headless nothing draws them; tests read the model.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace rw {

// The simple shapes levels are built from; `Custom` meshes carry triangles.
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane, Custom };

struct MeshData {
  std::vector<Vec3> vertices;
  std::vector<unsigned> indices;  // triangles
};

class Renderer : public Component {
 public:
  // The first shared material, and every one of them.
  Material material() const { return materials.empty() ? nullptr : materials.front(); }
  void setMaterial(Material m) {
    instanced_ = false;
    if (materials.empty())
      materials.push_back(std::move(m));
    else
      materials.front() = std::move(m);
  }
  // The renderer's own copy of its first material, made on first use and kept
  // until another material is set: a tint or fade set on it leaves every other
  // renderer of the shared material alone. A renderer without a material gets
  // a fresh default one.
  Material instanceMaterial();
  bool hasInstanceMaterial() const { return instanced_; }
  std::vector<Material> materials;

 private:
  bool instanced_ = false;
};

class MeshRenderer final : public Renderer {
 public:
  MeshShape shape = MeshShape::Box;
  Vec3 size{1, 1, 1};  // the shape's extents in local units
  MeshData mesh;       // for Custom
};

class SkinnedMeshRenderer final : public Renderer {
 public:
  MeshShape shape = MeshShape::Capsule;
  Vec3 size{0.6f, 1.8f, 0.6f};
};

class LineRenderer final : public Renderer {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  bool useWorldSpace = true;
  int positionCount() const { return static_cast<int>(points_.size()); }
  void setPositionCount(int n) { points_.resize(n < 0 ? 0 : static_cast<std::size_t>(n), Vec3(0)); }
  void setPosition(int index, const Vec3& p) {
    if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = p;
  }
  Vec3 getPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)] : Vec3(0);
  }
  const std::vector<Vec3>& points() const { return points_; }

 private:
  std::vector<Vec3> points_;
};

// A particle effect: plays for its duration (or until stopped when looping).
class ParticleEffect final : public Component {
 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  Color startColor = Color::white();
  void play();
  void stop() { playing_ = false; }
  void emit(int count) { emitted_ += count; }
  bool isPlaying() const { return playing_; }
  int emitted() const { return emitted_; }
  int timesPlayed() const { return plays_; }

  void awake() override {
    if (playOnAwake) play();
  }
  void update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
  int emitted_ = 0;
  int plays_ = 0;
};

class Light final : public Component {
 public:
  enum class Kind { Point, Spot, Directional } kind = Kind::Point;
  float intensity = 1;
  float range = 10;
  Color color = Color::white();
};

class Camera final : public Component {
 public:
  float fieldOfView = 60;
  float nearClip = 0.05f;
  float farClip = 500;
  Color background{0.05f, 0.06f, 0.08f, 1};
  // The camera tagged "MainCamera" that is active, if any.
  static Camera* main(World& world);
};

}  // namespace rw
