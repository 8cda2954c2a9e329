#pragma once
// What a level places for play beside its cover, as its row's pieces name
// them: the ways up and what waits on the roofs, the props of the fight,
// and the objective marker over the best of them. One call from the
// level's assembly; each kind of piece has a builder of its own.
namespace rw {
class Transform;
class World;
}  // namespace rw

namespace rw::content {

struct ArenaLayout;
struct LevelPieces;

// `level` is the level's root (what is taken, blown up or picked up lives
// there); `cover` holds what the navmesh is built from.
void placeLevelPieces(World& world, Transform* level, Transform* cover, const LevelPieces& pieces,
                      const ArenaLayout& layout, int seed);

}  // namespace rw::content
