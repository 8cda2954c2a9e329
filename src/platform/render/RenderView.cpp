/*
 * Builds the matrices a picture is taken with, and the planes that cull against them. Both kinds
 * of view differ only in their projection and share one helper for the rest; a view's combined
 * matrix is what Frustum expects.
 */
#include "platform/render/RenderView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rw {

glm::mat4 RenderView::viewMatrix(const Vec3& eye, const Quat& rotation) {
  const Vec3 right = rotation * math::kRight, up = rotation * math::kUp, fwd = rotation * math::kForward;
  glm::mat4 v(1.0f);
  for (int i = 0; i < 3; ++i) {
    v[i][0] = right[i];
    v[i][1] = up[i];
    // Forward is negated, so a point 5 ahead of the eye gets view z = -5.
    v[i][2] = -fwd[i];
  }
  // These terms bring the eye itself to the origin; the third has the opposite sign because its
  // axis is negated.
  v[3][0] = -glm::dot(right, eye);
  v[3][1] = -glm::dot(up, eye);
  v[3][2] = glm::dot(fwd, eye);
  return v;
}

namespace {

RenderView looking(const Vec3& eye, const Quat& rotation, const glm::mat4& projection) {
  RenderView v;
  v.eye = eye;
  v.rotation = rotation;
  v.view = RenderView::viewMatrix(eye, rotation);
  v.projection = projection;
  v.viewProjection = projection * v.view;
  return v;
}

}  // namespace

RenderView RenderView::perspective(const Vec3& eye, const Quat& rotation, float fovDegrees, float aspect,
                                   float nearClip, float farClip) {
  return looking(eye, rotation, glm::perspective(glm::radians(fovDegrees), aspect, nearClip, farClip));
}

RenderView RenderView::orthographic(const Vec3& eye, const Quat& rotation, float halfWidth, float halfHeight,
                                    float nearClip, float farClip) {
  return looking(eye, rotation, glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip));
}

// Gribb and Hartmann: each plane is a sum or difference of the matrix's rows.
Frustum::Frustum(const glm::mat4& m) {
  // glm indexes columns, so after transposing, t[i] is row i.
  const glm::mat4 t = glm::transpose(m);
  planes_[0] = t[3] + t[0];
  planes_[1] = t[3] - t[0];
  planes_[2] = t[3] + t[1];
  planes_[3] = t[3] - t[1];
  planes_[4] = t[3] + t[2];
  planes_[5] = t[3] - t[2];
  // With unit normals a plane gives true distances, which sees() compares with a radius.
  for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

}  // namespace rw
