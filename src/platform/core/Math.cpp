/*
 * Converts between Euler angles, axes and quaternions, and supplies the angle, easing and noise
 * helpers. Degrees become radians only at the glm calls. Inputs with no direction, such as a zero
 * axis, give the identity or 0 instead of dividing by zero, and cosines and sines are clamped
 * before their inverse functions so that rounding cannot produce NaN.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace rw::math {

Quat euler(const Vec3& d) {
  const Vec3 r = glm::radians(d);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  // The rightmost factor acts first: roll, then pitch, then yaw. eulerAngles() relies on this
  // order.
  return qy * qx * qz;
}

Vec3 eulerAngles(const Quat& q) {
  // Inverse of euler(): R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; the element (row 1, col 2) is -sin(x).
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near straight up or down (pitch within about 0.8 degrees of 90) yaw and roll turn about the
  // same axis and cannot be told apart. Roll is set to 0 and yaw takes both: euler(90, 30, 10)
  // comes back as about (90, 20, 0).
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  Vec3 out = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    out[i] = std::fmod(out[i], 360.0f);
    if (out[i] < 0) out[i] += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which is outside [0, 360); values
    // this close to a full turn become 0.
    if (out[i] >= 359.9995f) out[i] = 0;
  }
  return out;
}

Quat angleAxis(float degrees, const Vec3& axis) {
  const float len = glm::length(axis);
  if (len < 1e-6f) return identity();
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return identity();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // An `up` that is zero or parallel to forward gives no right axis, so world up stands in, or +Z
  // when forward is itself nearly vertical.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

// Mirrors d only if n has unit length: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
Vec3 reflect(const Vec3& d, const Vec3& n) { return d - 2.0f * glm::dot(d, n) * n; }

float angle(const Vec3& a, const Vec3& b) {
  const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-12f) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)));
}

float signedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
  const float unsignedAngle = angle(a, b);
  // Parallel and opposite vectors have a zero cross product and count as positive, so a half turn
  // is +180. From +Z to +X about +Y is +90.
  const float sign = glm::dot(axis, glm::cross(a, b)) < 0 ? -1.0f : 1.0f;
  return unsignedAngle * sign;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
// floor makes negative input wrap upwards: repeat(-30, 360) is 330. The clamp catches rounding at
// the ends, so `length` itself can come back; it must be positive.
float repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  // Takes the short way round: 350 to 10 gives 20, and 10 to 350 gives 340, then -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

// A critically damped spring stepped by dt. The caller keeps `velocity` between calls, since each
// step reads and updates it.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step passed the target from either side; the value then stops on it and the
  // velocity ends at 0.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

namespace {
// Ken Perlin's reference permutation, repeated.
const unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
// The mask also wraps negative indices (-1 becomes 255), so the noise repeats every 256 units
// along both axes.
int perm(int i) { return kPerm[i & 255]; }
// Its slope and curvature are 0 at t = 0 and t = 1, so neighbouring cells join without visible
// creases.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float grad(int hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}
}  // namespace

// Blends the gradients of the four surrounding lattice corners, first along x, then along y. At
// whole-number coordinates every offset that counts is 0, so the result there is exactly 0.5.
float perlinNoise(float x, float y) {
  const int xi = static_cast<int>(std::floor(x));
  const int yi = static_cast<int>(std::floor(y));
  const float xf = x - float(xi), yf = y - float(yi);
  const float u = fade(xf), v = fade(yf);
  const int aa = perm(perm(xi) + yi), ab = perm(perm(xi) + yi + 1);
  const int ba = perm(perm(xi + 1) + yi), bb = perm(perm(xi + 1) + yi + 1);
  const float x1 = grad(aa, xf, yf) + u * (grad(ba, xf - 1, yf) - grad(aa, xf, yf));
  const float x2 = grad(ab, xf, yf - 1) + u * (grad(bb, xf - 1, yf - 1) - grad(ab, xf, yf - 1));
  const float n = x1 + v * (x2 - x1);  // about [-1, 1]
  return clamp01(0.5f + 0.5f * n);
}

}  // namespace rw::math
