#pragma once
// The gallery's moments of combat (see GalleryMoments.cpp): a gun in hand
// in a level, at rest or on the frame it fires; a blast at night; a head
// shot. Each is a setup for a GalleryMoment.
#include "app/Gallery.h"

namespace rw {

namespace content {
struct GunRow;
}

// A Mission level with `gun` in hand, played `frames` frames; it fires on
// the last few of them when `firing` (a beam burns for the last ten).
void gunMoment(GalleryStage& stage, const content::GunRow& gun, bool firing, int frames);
// A grenade's blast in the night yard, the picture a moment after it.
void blastMoment(GalleryStage& stage, int frames);
// A zombie in front of the player in a level, shot in the head: the marker,
// the banner, the blood.
void headShotMoment(GalleryStage& stage, int frames);

}  // namespace rw
