/*
 * Each frame compares the body's hit points with those written last time, passes the difference to
 * the controller, then writes the controller's total back, so both agree before the next hit.
 * Death or a disabled controller suspends that exchange, and a fresh link is made afterwards.
 */
#include "player/PlayerHealthLink.h"

#include <algorithm>

#include "platform/shooter/PlayerBody.h"
#include "player/playercontroller.h"

namespace rw {

void PlayerHealthLink::update() {
  PlayerBody* b = body.get();
  playercontroller* c = controller.get();
  if (!b || !c) return;
  if (b->dead()) {
    if (c->enabled()) {
      c->setEnabled(false);
      heldByDeath_ = true;
    }
    return;
  }
  if (heldByDeath_) {  // revived: the controller walks again, from the body's health
    heldByDeath_ = false;
    linked_ = false;
    c->setEnabled(true);
  }
  if (!c->enabled()) {  // the other control set walks the player
    linked_ = false;
    return;
  }
  follow(*b, *c);
}

void PlayerHealthLink::follow(PlayerBody& b, playercontroller& c) {
  if (!linked_) {
    c.hitpoints = b.hitPoints * pointsPerBodyPoint;
    lastBody_ = b.hitPoints;
    linked_ = true;
  }
  const float change = b.hitPoints - lastBody_;
  if (change < 0) {
    // At 10 points per body point, a body drop from 100 to 97 becomes Damage(30).
    c.Damage(-change * pointsPerBodyPoint);
  } else if (change > 0) {
    c.hitpoints = std::min(c.maxhitpoints, c.hitpoints + change * pointsPerBodyPoint);
  }
  b.setHitPoints(c.hitpoints / pointsPerBodyPoint);
  lastBody_ = b.hitPoints;
  if (b.dead()) {
    c.setEnabled(false);
    heldByDeath_ = true;
  }
}

}  // namespace rw
