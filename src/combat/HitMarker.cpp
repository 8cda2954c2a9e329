/*
 * Listens to the World's shot reports and shows a marker for hits on zombies, its sprite and
 * colour picked by how the hit landed. Each hit restarts a countdown, which update runs down to
 * fade and then hide the image.
 */
#include "combat/HitMarker.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/shooter/ShotReports.h"
#include "platform/ui/Graphic.h"

namespace rw {

namespace {

Color colourOf(HitMarker::Kind kind) {
  switch (kind) {
    case HitMarker::Kind::Head: return {1, 0.78f, 0.3f, 1};
    case HitMarker::Kind::Kill:
    case HitMarker::Kind::HeadKill: return {0.95f, 0.12f, 0.08f, 1};
    default: return {0.95f, 0.95f, 0.9f, 1};
  }
}

}  // namespace

const char* HitMarker::spriteOf(Kind kind) {
  switch (kind) {
    case Kind::Head: return "head_marker";
    case Kind::Kill: return "kill_marker";
    case Kind::HeadKill: return "head_kill_marker";
    default: return "hit_marker";
  }
}

void HitMarker::start() {
  if (Image* m = marker.get()) m->sceneObject().setActive(false);
  // The callback holds a Ref and looks it up on each report, so a marker that is gone is skipped.
  const Ref<HitMarker> self(*this);
  ShotReports::of(world()).listen(*this, [self](const ShotReport& shot) {
    if (HitMarker* h = self.get()) h->onShot(shot);
  });
}

void HitMarker::onShot(const ShotReport& shot) {
  if (!shot.zombie) return;
  const Kind kind = shot.killed ? (shot.head ? Kind::HeadKill : Kind::Kill) : (shot.head ? Kind::Head : Kind::Hit);
  // While a marker is showing, a lesser hit does not replace it but still renews its time. This
  // rests on Kind declaring its values from least to most important.
  if (left_ <= 0 || kind >= kind_) kind_ = kind;
  left_ = showSeconds;
  if (Image* m = marker.get()) {
    m->sprite = spriteOf(kind_);
    m->color = colourOf(kind_);
    m->sceneObject().setActive(true);
  }
}

void HitMarker::update() {
  if (left_ <= 0) return;
  // Real time: a kill in bullet time still marks for the same moment.
  left_ -= world().time().unscaledDeltaTime();
  Image* m = marker.get();
  if (!m) return;
  if (left_ <= 0) {
    m->sceneObject().setActive(false);
    return;
  }
  // Full strength for the first half of the time, then a linear fade: a quarter of the time left
  // gives an alpha of 0.5.
  m->color.a = std::min(1.0f, left_ / (showSeconds * 0.5f));
}

}  // namespace rw
