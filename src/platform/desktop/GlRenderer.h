#pragma once
// Draws the scene model with OpenGL from Camera::main: meshes (one instanced
// draw per shape), skinned meshes, line renderers as camera-facing ribbons,
// playing particle effects as a few soft billboards; per-pixel light from the
// scene's lights and fog towards the camera's background colour.
//
// Conventions it draws by (the scene's, which are a left-handed frame: +Z
// forward, +Y up, +X right):
//  - a shape fills `size` around its object's origin; a plane is size.x by
//    size.z, facing up; a capsule keeps round caps whatever its proportions;
//  - a skinned mesh (a character) stands on its origin, its feet at y = 0;
//  - the colour is the material's colour times its "_TintColor" when set;
//    alpha under one blends, drawn after everything opaque;
//  - a Custom mesh is uploaded the first time it draws and kept for its
//    renderer; it is uploaded again only when its vertex or index count
//    changes; both faces of its triangles are drawn;
//  - a spot light has no cone angle in the model and lights a 60-degree cone.
// Draw calls: one per shape (per capsule proportion) and pass, one per
// custom mesh, one for all lines and particles.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"

namespace rw {

class DesktopWindow;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class RenderScene;
class SkinnedMeshRenderer;
struct ShapeMesh;

class GlRenderer final : public FrameSystem {
 public:
  static constexpr int kOrder = 1000;  // after the game's own present work
  static constexpr int kMaxPointLights = 8;

  struct Stats {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;  // shapes wholly outside the view, not sent
    int lineSegments = 0;
    int billboards = 0;
    int lights = 0;
    bool hasCamera = false;
  };

  GlRenderer();
  ~GlRenderer() override;

  int order() const override { return kOrder; }
  // Needs the window's GL context current. False (logged) when a shader does
  // not build; the renderer then only clears the screen.
  bool attach(DesktopWindow& window);
  // Frees every GL object; call while the context still lives.
  void detach();
  bool attached() const { return window_ != nullptr; }

  void present(World& world) override;
  void sceneUnloading(World&) override;

  const Stats& stats() const { return stats_; }
  // Custom meshes uploaded and kept (one per live renderer that has drawn).
  std::size_t customMeshCount() const { return custom_.size(); }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
  };
  struct Instance {
    glm::mat4 model;
    glm::mat3 normal;
    Vec4 color;
  };
  static Instance instanceOf(const glm::mat4& model, const Color& color);
  struct CustomEntry {
    Ref<MeshRenderer> owner;
    std::size_t vertexCount = 0, indexCount = 0;
    GpuMesh mesh;
  };
  struct UnlitVertex {
    Vec3 position;
    Vec4 color;
    Vec2 uv;
  };
  // Batches key on the shape, and for capsules on their proportions.
  using BatchKey = std::uint32_t;
  // One instanced draw out of the frame's single instance upload.
  struct Draw {
    const GpuMesh* mesh;
    std::size_t first;
    std::size_t count;
    bool blended;
    bool culled;
  };

  GpuMesh upload(const ShapeMesh& shape);
  void freeMesh(GpuMesh& mesh);
  const GpuMesh& meshFor(BatchKey key);
  const GpuMesh* customMesh(MeshRenderer& renderer);
  void uploadInstances();
  void setLights(const Vec3& cameraPos);
  void collectLines(const Vec3& cameraPos, std::vector<UnlitVertex>& out);
  void collectParticles(World& world, const Vec3& right, const Vec3& up, std::vector<UnlitVertex>& out);

  DesktopWindow* window_ = nullptr;
  GlProgram lit_, unlit_;
  GLuint instanceVbo_ = 0;
  GLuint unlitVao_ = 0, unlitVbo_ = 0;
  std::map<BatchKey, GpuMesh> shapes_;
  std::map<std::uint64_t, CustomEntry> custom_;
  std::map<BatchKey, std::vector<Instance>> opaque_, blended_;
  const RenderScene* scene_ = nullptr;  // this frame's
  std::vector<Instance> instances_;
  std::vector<Draw> draws_;
  std::size_t instanceCapacity_ = 0, unlitCapacity_ = 0;  // bytes the stream buffers hold
  std::vector<UnlitVertex> unlitVertices_;
  Stats stats_;
};

}  // namespace rw
