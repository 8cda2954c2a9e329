/*
 * One flag sets both objects, the backdrop taking its opposite.
 */
#include "menus/ShowroomScenery.h"

#include "platform/core/SceneObject.h"

namespace rw {

void ShowroomScenery::show(bool on) {
  showObject(Stage, on);
  showObject(Backdrop, !on);
}

}  // namespace rw
