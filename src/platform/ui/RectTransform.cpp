/*
 * Keeps the registry's count of rects in step with this component's life, skipping removal when no
 * registry is found.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/World.h"
#include "platform/ui/WidgetRegistry.h"

namespace rw {

void RectTransform::awake() { WidgetRegistry::of(world()).add(sceneObject(), WidgetRegistry::kRect); }
void RectTransform::onDestroy() {
  if (WidgetRegistry* widgets = WidgetRegistry::find(world())) widgets->remove(sceneObject(), WidgetRegistry::kRect);
}

}  // namespace rw
