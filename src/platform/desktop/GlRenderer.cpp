#include "platform/desktop/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/World.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/ShapeMesh.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderers.h"

namespace rw {
namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vColor = iColor;
  gl_Position = uViewProjection * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec4 uSpotDirectionCos[8];  // w <= -1: a point light
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(uCameraPosition - vWorld);
  // Sky above, ground below: a little shape even where no light reaches.
  vec3 light = uAmbient * (0.75 + 0.25 * n.y);
  float specular = 0.0;
  float sun = max(dot(n, uSunDirection), 0.0);
  light += uSunColor * sun;
  if (sun > 0.0) specular += pow(max(dot(n, normalize(uSunDirection + toEye)), 0.0), 32.0) * length(uSunColor) * 0.12;
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPositionRange[i].xyz - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-4);
    float fall = clamp(1.0 - dist / uPointPositionRange[i].w, 0.0, 1.0);
    fall *= fall;
    if (uSpotDirectionCos[i].w > -1.0) {
      float c = dot(-l, uSpotDirectionCos[i].xyz);
      fall *= smoothstep(uSpotDirectionCos[i].w, mix(uSpotDirectionCos[i].w, 1.0, 0.3), c);
    }
    float lambert = max(dot(n, l), 0.0);
    light += uPointColor[i] * lambert * fall;
    if (lambert > 0.0) specular += pow(max(dot(n, normalize(l + toEye)), 0.0), 32.0) * fall * 0.2;
  }
  vec3 color = vColor.rgb * light + vec3(specular);
  float dist = length(uCameraPosition - vWorld);
  float fog = exp(-pow(dist * uFogDensity, 2.0));
  fragColor = vec4(mix(uFogColor, color, fog), vColor.a);
}
)";

const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
  vColor = aColor;
  vUv = aUv;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Soft round edges: a billboard is a disc, a ribbon fades at its sides.
const char* kUnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.3, 0.5, length(vUv - vec2(0.5)));
  float fog = exp(-pow(length(uCameraPosition - vWorld) * uFogDensity, 2.0));
  fragColor = vec4(mix(uFogColor, vColor.rgb, fog), vColor.a * edge);
}
)";

enum ShapeKey : std::uint32_t { kBox = 1, kSphere, kCylinder, kPlane, kCapsuleBase = 100 };
constexpr float kCapsuleStep = 0.1f;  // capsule proportions are batched in steps of this

Vec4 toVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

Color materialColor(const Material& m) {
  if (!m) return Color::white();
  Color c = m->color;
  if (m->hasProperty("_TintColor")) {
    const Color t = m->getColor("_TintColor");
    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
  }
  return c;
}

// The scene's frame is left-handed (+Z forward, +X right); GL's view space
// looks down -Z. The view therefore mirrors, and outward faces that wind
// counter-clockwise in the scene reach the screen clockwise.
glm::mat4 viewMatrix(const Vec3& eye, const Quat& rotation) {
  const Vec3 right = rotation * math::kRight, up = rotation * math::kUp, fwd = rotation * math::kForward;
  glm::mat4 v(1.0f);
  for (int i = 0; i < 3; ++i) {
    v[i][0] = right[i];
    v[i][1] = up[i];
    v[i][2] = -fwd[i];
  }
  v[3][0] = -glm::dot(right, eye);
  v[3][1] = -glm::dot(up, eye);
  v[3][2] = glm::dot(fwd, eye);
  return v;
}

// A little hash for the stable scatter of particle billboards.
float scatter(std::uint64_t seed, int i, int axis) {
  std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + std::uint64_t(i) * 0xBF58476D1CE4E5B9ull + std::uint64_t(axis) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  x *= 0xD6E8FEB86659FD93ull;
  x ^= x >> 32;
  return float(x & 0xFFFF) / 65535.0f * 2.0f - 1.0f;
}

// Points the instance attributes of the bound VAO at instances from `first`
// on in the bound instance buffer.
template <class Instance>
void setInstanceAttributes(std::size_t first) {
  const GLsizei stride = sizeof(Instance);
  const std::size_t base = first * sizeof(Instance);
  auto attribute = [&](GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
    glVertexAttribDivisor(location, 1);
  };
  for (GLuint i = 0; i < 4; ++i) attribute(2 + i, 4, offsetof(Instance, model) + sizeof(Vec4) * i);
  for (GLuint i = 0; i < 3; ++i) attribute(6 + i, 3, offsetof(Instance, normal) + sizeof(Vec3) * i);
  attribute(9, 4, offsetof(Instance, color));
}

// Fills a stream buffer, growing it only when the frame needs more room:
// re-allocating every frame costs a software driver fresh pages each time.
void streamTo(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

// The six planes of the view volume (Gribb and Hartmann), normals inwards.
struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
  }
  // A shape filling the unit box, placed by `model`: is any of it in view?
  bool mayShow(const glm::mat4& model) const {
    const Vec3 centre(model[3]);
    const float radius = 0.5f * (glm::length(Vec3(model[0])) + glm::length(Vec3(model[1])) + glm::length(Vec3(model[2])));
    for (const Vec4& p : planes)
      if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
  }
};

}  // namespace

// Normals take the inverse transpose, worked out here once per object rather
// than per vertex (software GL runs vertex shaders on one thread).
GlRenderer::Instance GlRenderer::instanceOf(const glm::mat4& model, const Color& color) {
  const glm::mat3 linear(model);
  const float det = glm::determinant(linear);
  const glm::mat3 normal = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
  return {model, normal, toVec(color)};
}

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
  // GL objects go in detach(), while the context still exists; a renderer
  // outliving its window has nothing left to free.
}

bool GlRenderer::attach(DesktopWindow& window) {
  detach();
  window_ = &window;
  const bool ok = lit_.build("lit", kLitVertex, kLitFragment) && unlit_.build("unlit", kUnlitVertex, kUnlitFragment);
  glGenBuffers(1, &instanceVbo_);
  glGenVertexArrays(1, &unlitVao_);
  glGenBuffers(1, &unlitVbo_);
  glBindVertexArray(unlitVao_);
  glBindBuffer(GL_ARRAY_BUFFER, unlitVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), reinterpret_cast<void*>(offsetof(UnlitVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), reinterpret_cast<void*>(offsetof(UnlitVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), reinterpret_cast<void*>(offsetof(UnlitVertex, uv)));
  glBindVertexArray(0);
  return ok;
}

void GlRenderer::detach() {
  if (!window_) return;
  for (auto& [key, mesh] : shapes_) freeMesh(mesh);
  shapes_.clear();
  for (auto& [id, entry] : custom_) freeMesh(entry.mesh);
  custom_.clear();
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (unlitVbo_) glDeleteBuffers(1, &unlitVbo_);
  if (unlitVao_) glDeleteVertexArrays(1, &unlitVao_);
  instanceVbo_ = unlitVbo_ = unlitVao_ = 0;
  instanceCapacity_ = unlitCapacity_ = 0;
  lit_.release();
  unlit_.release();
  window_ = nullptr;
}

void GlRenderer::sceneUnloading(World&) {
  if (!window_) return;
  for (auto& [id, entry] : custom_) freeMesh(entry.mesh);
  custom_.clear();
}

GlRenderer::GpuMesh GlRenderer::upload(const ShapeMesh& shape) {
  GpuMesh m;
  std::vector<float> interleaved;
  interleaved.reserve(shape.positions.size() * 6);
  for (std::size_t i = 0; i < shape.positions.size(); ++i) {
    const Vec3& p = shape.positions[i];
    const Vec3& n = shape.normals[i];
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ebo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shape.indices.size() * sizeof(unsigned)), shape.indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  m.indexCount = GLsizei(shape.indices.size());
  return m;
}

void GlRenderer::freeMesh(GpuMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ebo) glDeleteBuffers(1, &m.ebo);
  m = {};
}

const GlRenderer::GpuMesh& GlRenderer::meshFor(BatchKey key) {
  auto it = shapes_.find(key);
  if (it != shapes_.end()) return it->second;
  ShapeMesh shape;
  switch (key) {
    case kBox: shape = ShapeMesh::box(); break;
    case kSphere: shape = ShapeMesh::sphere(); break;
    case kCylinder: shape = ShapeMesh::cylinder(); break;
    case kPlane: shape = ShapeMesh::plane(); break;
    default: shape = ShapeMesh::capsule(float(key - kCapsuleBase) * kCapsuleStep); break;
  }
  return shapes_.emplace(key, upload(shape)).first->second;
}

const GlRenderer::GpuMesh* GlRenderer::customMesh(MeshRenderer& r) {
  CustomEntry& e = custom_[r.id()];
  if (e.owner.get() == &r && e.vertexCount == r.mesh.vertices.size() && e.indexCount == r.mesh.indices.size())
    return e.mesh.indexCount ? &e.mesh : nullptr;
  freeMesh(e.mesh);
  e.owner = Ref<MeshRenderer>(r);
  e.vertexCount = r.mesh.vertices.size();
  e.indexCount = r.mesh.indices.size();
  const ShapeMesh shape = ShapeMesh::fromTriangles(r.mesh);
  if (!shape.indices.empty()) e.mesh = upload(shape);
  return e.mesh.indexCount ? &e.mesh : nullptr;
}

void GlRenderer::uploadInstances() {
  streamTo(GL_ARRAY_BUFFER, instanceVbo_, instanceCapacity_, instances_.data(), instances_.size() * sizeof(Instance));
}

void GlRenderer::setLights(const Vec3& cameraPos) {
  const Light* sun = nullptr;
  struct Nearby {
    const Light* light;
    float distance;
  };
  std::vector<Nearby> points;
  for (Light* l : scene_->lights()) {
    if (l->intensity <= 0) continue;
    if (l->kind == Light::Kind::Directional) {
      if (!sun || l->intensity > sun->intensity) sun = l;
    } else {
      points.push_back({l, glm::length(l->transform().position() - cameraPos) - l->range});
    }
  }
  std::stable_sort(points.begin(), points.end(), [](const Nearby& a, const Nearby& b) { return a.distance < b.distance; });
  const int count = std::min<int>(int(points.size()), kMaxPointLights);

  Vec3 sunDirection(0.3f, 0.8f, -0.5f), sunColor(0.0f), ambient(0.32f, 0.33f, 0.36f);
  if (sun) {
    sunDirection = -(sun->transform().rotation() * math::kForward);
    sunColor = Vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
  } else if (count == 0) {
    // A scene without lights still shows its shapes.
    sunColor = Vec3(0.6f);
    ambient = Vec3(0.45f);
  }
  glUniform3fv(lit_.uniform("uAmbient"), 1, glm::value_ptr(ambient));
  sunDirection = glm::normalize(sunDirection);
  glUniform3fv(lit_.uniform("uSunDirection"), 1, glm::value_ptr(sunDirection));
  glUniform3fv(lit_.uniform("uSunColor"), 1, glm::value_ptr(sunColor));

  Vec4 positionRange[kMaxPointLights]{}, spot[kMaxPointLights]{};
  Vec3 colors[kMaxPointLights]{};
  for (int i = 0; i < count; ++i) {
    const Light& l = *points[std::size_t(i)].light;
    positionRange[i] = Vec4(l.transform().position(), std::max(l.range, 0.01f));
    colors[i] = Vec3(l.color.r, l.color.g, l.color.b) * l.intensity;
    // A spot has no cone angle in the model; a 60-degree cone reads well.
    spot[i] = l.kind == Light::Kind::Spot ? Vec4(l.transform().rotation() * math::kForward, std::cos(glm::radians(30.0f)))
                                          : Vec4(0, 0, 0, -2);
  }
  glUniform1i(lit_.uniform("uPointCount"), count);
  glUniform4fv(lit_.uniform("uPointPositionRange"), kMaxPointLights, glm::value_ptr(positionRange[0]));
  glUniform3fv(lit_.uniform("uPointColor"), kMaxPointLights, glm::value_ptr(colors[0]));
  glUniform4fv(lit_.uniform("uSpotDirectionCos"), kMaxPointLights, glm::value_ptr(spot[0]));
  stats_.lights = count + (sun ? 1 : 0);
}

void GlRenderer::collectLines(const Vec3& cameraPos, std::vector<UnlitVertex>& out) {
  for (LineRenderer* line : scene_->lines()) {
    if (line->positionCount() < 2) continue;
    const Vec4 color = toVec(materialColor(line->material()));
    const glm::mat4 toWorld = line->useWorldSpace ? glm::mat4(1.0f) : line->transform().localToWorldMatrix();
    const auto& pts = line->points();
    const int n = int(pts.size());
    for (int i = 0; i + 1 < n; ++i) {
      const Vec3 a = Vec3(toWorld * Vec4(pts[std::size_t(i)], 1));
      const Vec3 b = Vec3(toWorld * Vec4(pts[std::size_t(i + 1)], 1));
      const Vec3 along = b - a;
      if (glm::length(along) < 1e-6f) continue;
      Vec3 side = glm::cross(along, cameraPos - (a + b) * 0.5f);
      if (glm::length(side) < 1e-6f) side = glm::cross(along, math::kUp);
      if (glm::length(side) < 1e-6f) side = math::kRight;
      side = glm::normalize(side);
      const float ta = float(i) / float(n - 1), tb = float(i + 1) / float(n - 1);
      const float wa = 0.5f * (line->startWidth + (line->endWidth - line->startWidth) * ta);
      const float wb = 0.5f * (line->startWidth + (line->endWidth - line->startWidth) * tb);
      const UnlitVertex a0{a - side * wa, color, {0.5f, 0}}, a1{a + side * wa, color, {0.5f, 1}};
      const UnlitVertex b0{b - side * wb, color, {0.5f, 0}}, b1{b + side * wb, color, {0.5f, 1}};
      out.insert(out.end(), {a0, b0, b1, a0, b1, a1});
      ++stats_.lineSegments;
    }
  }
}

void GlRenderer::collectParticles(World& world, const Vec3& right, const Vec3& up, std::vector<UnlitVertex>& out) {
  constexpr int kPuffs = 6;
  const float now = float(world.time().realtimeSinceStartup());
  for (ParticleEffect* fx : scene_->particles()) {
    if (!fx->isPlaying()) continue;
    const Vec3 origin = fx->transform().position();
    const std::uint64_t seed = fx->id();
    for (int i = 0; i < kPuffs; ++i) {
      const float phase = std::fmod(now * 1.5f + float(i) / kPuffs + 0.5f * (scatter(seed, i, 3) + 1), 1.0f);
      const Vec3 drift(scatter(seed, i, 0), 0.6f + 0.4f * scatter(seed, i, 1), scatter(seed, i, 2));
      const Vec3 centre = origin + drift * (phase * 0.8f);
      const float half = 0.12f + phase * 0.3f;
      Vec4 color = toVec(fx->startColor);
      color.a *= 1.0f - phase;
      const Vec3 r = right * half, u = up * half;
      const UnlitVertex v0{centre - r - u, color, {0, 0}}, v1{centre + r - u, color, {1, 0}};
      const UnlitVertex v2{centre + r + u, color, {1, 1}}, v3{centre - r + u, color, {0, 1}};
      out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
      ++stats_.billboards;
    }
  }
}

void GlRenderer::present(World& world) {
  if (!window_) return;
  stats_ = {};
  const int width = std::max(window_->drawableWidth(), 1), height = std::max(window_->drawableHeight(), 1);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  Camera* camera = Camera::main(world);
  const Color bg = camera ? camera->background : Color{0.02f, 0.02f, 0.03f, 1};
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || !lit_.valid() || !unlit_.valid()) return;
  stats_.hasCamera = true;

  const Transform& eye = camera->transform();
  const Vec3 cameraPos = eye.position();
  const Quat cameraRot = eye.rotation();
  const float nearClip = std::max(camera->nearClip, 1e-3f);
  const float farClip = std::max(camera->farClip, nearClip * 2);
  const glm::mat4 projection = glm::perspective(glm::radians(std::clamp(camera->fieldOfView, 1.0f, 179.0f)),
                                                float(width) / float(height), nearClip, farClip);
  const glm::mat4 viewProjection = projection * viewMatrix(cameraPos, cameraRot);
  // Half the light is gone at a third of the far plane, at most 80 units out.
  const float fogDensity = 0.83f / std::min(farClip / 3.0f, 80.0f);
  const Vec3 fogColor(bg.r, bg.g, bg.b);

  scene_ = &RenderScene::of(world);
  for (auto& [k, v] : opaque_) v.clear();
  for (auto& [k, v] : blended_) v.clear();
  std::vector<std::pair<MeshRenderer*, Instance>> customs;

  const Frustum frustum(viewProjection);
  auto add = [&](BatchKey key, const glm::mat4& model, const Color& c) {
    // Software GL pays for every vertex sent, even those off screen.
    if (!frustum.mayShow(model)) {
      ++stats_.culled;
      return;
    }
    auto& list = c.a < 0.999f ? blended_[key] : opaque_[key];
    list.push_back(instanceOf(model, c));
  };
  auto shapeModel = [&](RenderShape shape, const Vec3& size, const glm::mat4& toWorld, BatchKey& key) {
    switch (shape) {
      case RenderShape::Box: key = kBox; return glm::scale(toWorld, size);
      case RenderShape::Sphere: key = kSphere; return glm::scale(toWorld, size);
      case RenderShape::Cylinder: key = kCylinder; return glm::scale(toWorld, size);
      case RenderShape::Plane: key = kPlane; return glm::scale(toWorld, Vec3(size.x, 1, size.z));
      case RenderShape::Capsule:
      default: {
        // Made one unit across and `ratio` tall, then scaled: the caps stay round.
        const float across = std::max({size.x, size.z, 1e-4f});
        const int steps = std::clamp(int(std::lround(size.y / across / kCapsuleStep)), 10, 400);
        key = kCapsuleBase + BatchKey(steps);
        const float ratio = float(steps) * kCapsuleStep;
        return glm::scale(toWorld, Vec3(size.x, size.y / ratio, size.z));
      }
    }
  };

  for (MeshRenderer* r : scene_->meshes()) {
    const Color c = materialColor(r->material());
    if (c.a <= 0) continue;
    const glm::mat4 toWorld = r->transform().localToWorldMatrix();
    if (r->shape == RenderShape::Custom) {
      customs.push_back({r, instanceOf(toWorld, c)});
      continue;
    }
    BatchKey key = kBox;
    const glm::mat4 model = shapeModel(r->shape, r->size, toWorld, key);
    add(key, model, c);
  }
  for (SkinnedMeshRenderer* r : scene_->skinned()) {
    const Color c = materialColor(r->material());
    if (c.a <= 0) continue;
    const RenderShape shape = r->shape == RenderShape::Custom ? RenderShape::Capsule : r->shape;
    const float lift = shape == RenderShape::Plane ? 0.0f : r->size.y * 0.5f;
    const glm::mat4 toWorld = glm::translate(r->transform().localToWorldMatrix(), Vec3(0, lift, 0));
    BatchKey key = kCapsuleBase;
    const glm::mat4 model = shapeModel(shape, r->size, toWorld, key);
    add(key, model, c);
  }

  // Every instance of the frame goes up in one buffer; each draw reads its
  // own stretch of it. Opaque first, then what blends.
  instances_.clear();
  draws_.clear();
  auto queue = [&](const GpuMesh* mesh, const Instance* first, std::size_t count, bool blended, bool culled) {
    if (!mesh || !mesh->indexCount || !count) return;
    draws_.push_back({mesh, instances_.size(), count, blended, culled});
    instances_.insert(instances_.end(), first, first + count);
  };
  for (bool blended : {false, true}) {
    for (auto& [key, list] : blended ? blended_ : opaque_) queue(&meshFor(key), list.data(), list.size(), blended, true);
    // Custom triangles come in either winding: both sides are drawn and lit.
    for (auto& [r, inst] : customs)
      if ((inst.color.a < 0.999f) == blended) queue(customMesh(*r), &inst, 1, blended, false);
  }

  glUseProgram(lit_.id());
  glUniformMatrix4fv(lit_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(lit_.uniform("uCameraPosition"), 1, glm::value_ptr(cameraPos));
  glUniform3fv(lit_.uniform("uFogColor"), 1, glm::value_ptr(fogColor));
  glUniform1f(lit_.uniform("uFogDensity"), fogDensity);
  setLights(cameraPos);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // see viewMatrix
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  uploadInstances();
  for (const Draw& d : draws_) {
    if (d.blended) {
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
    if (d.culled)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    glBindVertexArray(d.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    setInstanceAttributes<Instance>(d.first);
    glDrawElementsInstanced(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(d.count));
    ++stats_.drawCalls;
    stats_.instances += int(d.count);
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);

  unlitVertices_.clear();
  collectLines(cameraPos, unlitVertices_);
  collectParticles(world, cameraRot * math::kRight, cameraRot * math::kUp, unlitVertices_);
  if (!unlitVertices_.empty()) {
    glUseProgram(unlit_.id());
    glUniformMatrix4fv(unlit_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(unlit_.uniform("uCameraPosition"), 1, glm::value_ptr(cameraPos));
    glUniform3fv(unlit_.uniform("uFogColor"), 1, glm::value_ptr(fogColor));
    glUniform1f(unlit_.uniform("uFogDensity"), fogDensity);
    glBindVertexArray(unlitVao_);
    streamTo(GL_ARRAY_BUFFER, unlitVbo_, unlitCapacity_, unlitVertices_.data(),
             unlitVertices_.size() * sizeof(UnlitVertex));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(unlitVertices_.size()));
    ++stats_.drawCalls;
  }

  glBindVertexArray(0);
  glUseProgram(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);

  // Custom meshes of renderers that are gone give their buffers back.
  for (auto it = custom_.begin(); it != custom_.end();) {
    if (!it->second.owner) {
      freeMesh(it->second.mesh);
      it = custom_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rw
