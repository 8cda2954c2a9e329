#pragma once
// One tile of the level grid, beside the grid's own locking (UIManager opens
// and closes its button and label): a locked tile shows a lock and its
// number, dimmed; a cleared level (won or skipped, so counted in
// "UnlockLevels") carries a mark. Both follow the store and the button
// after every frame's updates, so the tile is right whichever path locked
// or opened it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Button;

class LevelTile final : public Component {
 public:
  // Editor values.
  int Level = 0;             // the level the tile stands for, from 1
  Ref<Button> Tile;          // the tile's level button
  Ref<SceneObject> Locked;   // shown while the button cannot be used
  Ref<SceneObject> Cleared;  // shown once the level is cleared

  void lateUpdate() override;
};

}  // namespace rw
