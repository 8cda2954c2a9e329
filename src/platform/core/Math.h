#pragma once
// Engine value types and the few maths helpers the game needs. Angles are in
// degrees; Euler angles apply Z, then X, then Y (roll, pitch, yaw), with +Y
// yaw turning forward (+Z) towards right (+X).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color red() { return {1, 0, 0, 1}; }
  static Color green() { return {0, 1, 0, 1}; }
  static Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

namespace math {

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

inline Quat identity() { return Quat(1, 0, 0, 0); }
Quat euler(const Vec3& degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3(x, y, z)); }
Vec3 eulerAngles(const Quat& q);  // each in [0, 360)
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
Vec3 reflect(const Vec3& direction, const Vec3& normal);
float angle(const Vec3& a, const Vec3& b);  // degrees in [0, 180]
// Signed angle from a to b about axis, degrees in (-180, 180].
float signedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
float clamp01(float v);
float repeat(float t, float length);
float deltaAngle(float current, float target);  // shortest difference, (-180, 180]
Quat slerp(const Quat& a, const Quat& b, float t);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
// Two-dimensional Perlin noise in [0, 1].
float perlinNoise(float x, float y);

}  // namespace math
}  // namespace rw
