#pragma once
// A small lit yard to look at guns in, in a hidden window: a floor, a wall
// ahead, an afternoon sky, and an eye at head height looking along +Z with
// a view model under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/GunViewModel.h"
#include "content/guns/GunCatalogue.h"
#include "content/guns/HeldGuns.h"
#include "platform/core/World.h"
#include "platform/desktop/FrameProbe.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/render/RenderView.h"
#include "platform/render/Renderers.h"

namespace rw {

class GunStage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    probe_ = FrameProbe::open(world_, error, 640, 360);
    if (!probe_) GTEST_SKIP() << "no display to open a window on: " << error;
    SceneObject& floor = world_.createObject("Floor");
    floor.transform().setPosition({0, -0.05f, 10});
    MeshRendererAccess::addBox(floor, {40, 0.1f, 40}, makeMaterial("Ground", {0.32f, 0.3f, 0.27f, 1}));
    SceneObject& wall = world_.createObject("Wall");
    wall.transform().setPosition({0, 2, 14});
    MeshRendererAccess::addBox(wall, {30, 4, 0.4f}, makeMaterial("Brick", {0.36f, 0.3f, 0.27f, 1}));
    sky_ = &world_.createObject("Sky").addComponent<Environment>();
    eye_ = &world_.createObject("Eye");
    eye_->setTag("MainCamera");
    eye_->transform().setPosition({0, 1.6f, 0});
    camera_ = &eye_->addComponent<Camera>();
  }
  // A moonless night: what lights up is what the shots light.
  void darken() {
    sky_->sunIntensity = 0.05f;
    sky_->ambientIntensity = 0.12f;
    sky_->skyZenith = sky_->skyHorizon = {0.02f, 0.02f, 0.03f, 1};
    sky_->fogColor = {0.02f, 0.02f, 0.03f, 1};
    sky_->clouds = 0;
  }
  // Where a point of the world is on the 640 x 360 picture, in pixels from its top left.
  Vec2 onScreen(const Vec3& p) const {
    const Transform& t = eye_->transform();
    const RenderView v =
        RenderView::perspective(t.position(), t.rotation(), camera_->fieldOfView, 640.0f / 360.0f, camera_->nearClip, 50);
    const Vec4 clip = v.viewProjection * Vec4(p, 1);
    return {(clip.x / clip.w * 0.5f + 0.5f) * 640, (0.5f - clip.y / clip.w * 0.5f) * 360};
  }
  void TearDown() override { probe_.reset(); }

  // The view model under the eye holding `gun` (an object of our own when
  // the gun has none), drawn with `row`'s art.
  GunViewModel& hold(const content::GunRow& row, SceneObject* gun = nullptr) {
    if (!gun) gun = &world_.createObject(std::string(row.name) + "Stand-in", &eye_->transform());
    return content::buildViewModel({world_, eye_->transform()}, {{gun, &row}});
  }
  static const content::GunRow& row(const char* name) {
    for (const content::GunRow& r : content::gunCatalogue())
      if (std::string(r.name) == name) return r;
    throw std::runtime_error(std::string("no gun ") + name);
  }

  World world_;
  std::unique_ptr<FrameProbe> probe_;
  SceneObject* eye_ = nullptr;
  Camera* camera_ = nullptr;
  Environment* sky_ = nullptr;
};

}  // namespace rw
