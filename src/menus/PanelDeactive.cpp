/*
 * Hides the component's own scene object on request.
 */
#include "menus/PanelDeactive.h"

#include "platform/core/SceneObject.h"

namespace rw {

void PanelDeactive::Exit() { sceneObject().setActive(false); }

}  // namespace rw
