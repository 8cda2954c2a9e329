#pragma once
// A character drawn as rigid parts that ride their bones: each part is a
// shared Mesh fixed to one bone at an offset. The animation writes the
// bones' poses into the SkinnedMeshRenderer; the renderer draws part p at
//   objectWorld * bonePose[p.bone] * p.offset,
// instanced across every character that shares the part's mesh. Low-poly
// characters read well this way, and a pose costs one matrix per bone.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace rw {

struct RigidModelPart {
  int bone = 0;
  MeshHandle mesh;
  glm::mat4 offset{1.0f};  // the part in its bone's frame
  int material = 0;        // index into the renderer's materials
  // Small or covered parts (eyes, clothes over a limb) cast nothing: their
  // shadow is lost in the one their neighbour casts.
  bool castShadows = true;
};

struct RigidModel {
  std::string name;
  int boneCount = 0;
  std::vector<RigidModelPart> parts;
};

using RigidModelHandle = std::shared_ptr<const RigidModel>;

}  // namespace rw
