// The level's cover made over into what its place would have: crates or a
// skip, a pillar, a broken wall or a rack of shelves, each filling its
// piece's box exactly, so the collider and the navmesh stay as they were.
#include <string>
#include <utility>

#include <glm/common.hpp>

#include "content/levels/LevelDressingKit.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace rw::content {

namespace {

art::Prop coverProp(const PlaceStyle& style, const CoverPiece& piece) {
  switch (piece.kind) {
    case CoverKind::Crate: return style.crateCover;
    case CoverKind::Pillar: return style.pillarCover;
    case CoverKind::LowWall: return piece.size.z > piece.size.x ? art::turnedCover(style.wallCover) : style.wallCover;
  }
  return style.crateCover;
}

bool fills(const Mesh& mesh, const Vec3& size) {
  const Vec3 extent = mesh.boundsMax - mesh.boundsMin;
  return glm::all(glm::lessThan(glm::abs(extent - size), Vec3(0.03f)));
}

}  // namespace

void dressCover(DressingKit& kit, SceneObject& level) {
  Transform* cover = level.transform().find("Cover");
  if (!cover) return;
  for (std::size_t i = 0; i < kit.layout.cover.size(); ++i) {
    const CoverPiece& piece = kit.layout.cover[i];
    Transform* part = cover->find("Cover" + std::to_string(i + 1));
    MeshRenderer* r = part ? part->sceneObject().getComponent<MeshRenderer>() : nullptr;
    if (!r) continue;
    const art::Prop prop = coverProp(kit.style, piece);
    const MeshHandle& mesh = kit.art.mesh(prop);
    if (!fills(*mesh, piece.size)) {
      // A piece of a size the props do not come in stays a box, in the place's walls.
      r->setMaterial(kit.projected(kit.style.walls, kit.style.wallColor, 2));
      continue;
    }
    r->asset = mesh;
    r->setMaterial(kit.material(art::propSurface(prop)));
    if (art::propSurface(prop) == art::Surface::PaintedMetal) r->tint = kit.look.paint;
  }
  // The roofs in the near corners and the loading docks by the near wall
  // stay the blocks they are (their ladders and climbs are fitted to them),
  // poured in the place's concrete, weathered by its palette.
  const Material roofs = kit.projected(art::Surface::Concrete, {0.62f, 0.6f, 0.57f, 1}, 3);
  const Material docks = kit.projected(art::Surface::Concrete, {0.72f, 0.7f, 0.64f, 1}, 2.5f);
  for (int i = 1; i <= 2; ++i)
    for (const auto& [name, material] : {std::pair{"Roof", &roofs}, std::pair{"Dock", &docks}})
      if (Transform* block = cover->find(name + std::to_string(i)))
        if (auto* r = block->sceneObject().getComponent<MeshRenderer>()) r->setMaterial(*material);
}

}  // namespace rw::content
