#include "content/levels/LevelDressing.h"

#include <algorithm>
#include <string>

#include "content/levels/LevelDressingKit.h"
#include "content/levels/ShellSkin.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshRenderer.h"

namespace rw::content {

namespace {

// The sky, the sun or moon, the ambient light and the fog of the look's hour.
void buildSky(SceneObject& look, const LevelLook& l) {
  auto& env = look.addComponent<Environment>();
  env.applyTimeOfDay(l.hour, l.heading);
  env.fogDensity = l.fog;
  env.clouds = l.clouds;
  const bool night = env.moon;
  // Clouds take the sky's light: pale by day, dark against the night.
  env.cloudColor = night ? Color{0.08f, 0.09f, 0.12f, 1} : Color{0.5f, 0.5f, 0.52f, 1};
  if (night) {
    env.stars *= 1 - l.clouds;
    env.sunIntensity = 0.8f;  // a bright moon: the fight must be seen
  }
  // As the sun goes the eye adapts: dusk and night are dark, not black.
  const float dark = 1 - std::clamp(env.sunIntensity / 2.8f, 0.0f, 1.0f);
  env.exposure = 1 + 0.7f * dark;
  env.ambientIntensity = 0.9f + 0.9f * dark;
  env.saturation = night ? 0.7f : 0.82f;
}

// The shell's floor and walls in the place's materials while the level is on.
void skinShell(DressingKit& kit, SceneObject& look, SceneObject& shell) {
  auto& skin = look.addComponent<ShellSkin>();
  const PlaceStyle& s = kit.style;
  const float floorMetres = kit.art.surface(s.floor).metres;
  const Material floor = kit.projected(s.floor, s.floorColor, floorMetres);
  const Material walls = kit.projected(s.walls, s.wallColor, kit.art.surface(s.walls).metres);
  for (const char* name : {"Floor", "WallNorth", "WallSouth", "WallEast", "WallWest"})
    if (Transform* part = shell.transform().find(name))
      if (auto* r = part->sceneObject().getComponent<MeshRenderer>())
        skin.skins.push_back({Ref<MeshRenderer>(*r), std::string(name) == "Floor" ? floor : walls});
  if (SceneObject* ground = kit.world.find("Ground")) skin.ground = Ref<SceneObject>(*ground);
  skin.groundTag = s.floorTag;
}

}  // namespace

void dressLevel(World&, SceneObject& level, SceneObject& shell, const ArenaLayout& layout, const LevelLook& look, int seed) {
  auto& dresser = level.addComponent<LevelDresser>();
  dresser.shell = Ref<SceneObject>(shell);
  dresser.layout = layout;
  dresser.look = look;
  dresser.seed = seed;
}

void LevelDresser::awake() {
  SceneObject* shellObject = shell.get();
  if (!shellObject) return;
  SceneObject& level = sceneObject();
  DressingKit kit(world(), level, look, layout, seed);
  SceneObject& lookObject = world().createObject("Look", &level.transform());
  lookObject.setActive(false);
  buildSky(lookObject, look);
  skinShell(kit, lookObject, *shellObject);
  dressCover(kit, level);
  buildSurroundings(kit);
  buildLights(kit);  // before the clutter, which keeps clear of them
  buildWallProps(kit);
  buildFloorMarks(kit);
  lookObject.setActive(true);
  kit.finish();
  // What stands in the way is ground the zombies must walk round.
  if (auto* navigation = level.getComponentInChildren<NavMeshSurface>(/*includeInactive=*/true))
    navigation->sources.emplace_back(kit.solid->sceneObject());
}

}  // namespace rw::content
