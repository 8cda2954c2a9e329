#pragma once
// A test world for the menus: objects made as a scene would make them, with
// their editor values set before they wake, and a few look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/guns/GunCatalogue.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "support/TestWorld.h"

namespace rw::test {

// The weapon shop's price of the k-th gun to buy (the AK47 is 0).
inline int lockedGunPrice(int k) { return content::shopGuns().at(static_cast<std::size_t>(k) + 1)->shop->price; }

class MenuTest : public ::testing::Test {
 protected:
  TestWorld tw;

  World& world() { return tw.world(); }
  ProgressStore& store() { return tw.store(); }

  SceneObject& object(const std::string& name, SceneObject* parent = nullptr, bool active = true) {
    SceneObject& o = world().createObject(name, parent ? &parent->transform() : nullptr);
    o.setActive(active);
    return o;
  }
  Button& button(const std::string& name, SceneObject* parent = nullptr, int* clicks = nullptr) {
    auto& b = object(name, parent).addComponent<Button>();
    if (clicks) b.onClick.addListener([clicks] { ++*clicks; });
    return b;
  }
  Text& text(const std::string& name, SceneObject* parent = nullptr) {
    return object(name, parent).addComponent<Text>();
  }
  std::vector<Ref<SceneObject>> objects(const std::string& prefix, int n, SceneObject* parent = nullptr,
                                        bool active = true) {
    std::vector<Ref<SceneObject>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(object(prefix + std::to_string(i), parent, active));
    return out;
  }
  // Registers numbered empty scenes, so loads by index can be watched.
  void emptyScenes(std::initializer_list<int> indices) {
    for (int i : indices) world().scenes().add(i, "Scene" + std::to_string(i), [](World&) {});
  }
  // An interstitial that the ad network reports as ready.
  SimulatedAdNetwork& readyInterstitial() {
    auto& ads = static_cast<SimulatedAdNetwork&>(AdNetwork::of(world()));
    ads.init("test-key");
    ads.loadInterstitial();
    tw.run(ads.loadSeconds + 0.1);
    EXPECT_TRUE(ads.isInterstitialReady());
    return ads;
  }
  LocalGameServices& services() { return static_cast<LocalGameServices&>(GameServices::of(world())); }
  void signIn() {
    services().authenticate(nullptr);
    tw.frames(10);  // the service answers a few frames later
    ASSERT_TRUE(services().isSignedIn());
  }
  static bool shown(const Ref<SceneObject>& o) { return o && o->activeSelf(); }
  template <class T>
  static bool shown(const Ref<T>& c) {
    return c && c->sceneObject().activeSelf();
  }
  // Which entries of a list are shown, as a string of 0 and 1.
  static std::string pattern(const std::vector<Ref<SceneObject>>& list) {
    std::string s;
    for (const auto& o : list) s += shown(o) ? '1' : '0';
    return s;
  }
};

}  // namespace rw::test
