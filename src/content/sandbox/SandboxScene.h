#pragma once
// The sandbox (build index 7, "Sandbox"): a yard at dusk for trying the
// game's own player and the small components no level carries. The player
// walks, runs and crouches with the game's own controller; a leaning ladder
// goes up a tower with the launcher on top, an edge climb up a ledge, a
// lean-to too low to stand under, and a
// ladder out of a fifty-metre shaft that teaches falling; a searchlight
// follows the look within its limits (MouseRotator); holding Q slows time
// to a quarter (SlowMotion) while crates rain from a turning spawner; a
// puck on a board runs with the movement keys on the 2D physics
// (Movement_2D_Demo, whose Escape key quits); and a range of barrels,
// crates, a mine, a barricade and a hanging sign waits to be shot.
namespace rw {
class SceneManager;
class World;
}  // namespace rw

namespace rw::content {

inline constexpr int kSandboxIndex = 7;
inline constexpr const char* kSandboxName = "Sandbox";

void buildSandbox(World& world);
void registerSandboxScene(SceneManager& scenes);

}  // namespace rw::content
