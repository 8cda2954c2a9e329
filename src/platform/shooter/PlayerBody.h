#pragma once
// The player's body: hit points, healing, revive, damage, bullet time, and
// the crosshair and pain-fade objects the level shows and hides. When the hit
// points run out the body dies once and hands over to the level's failure
// path through `onDied`. A hit taken with 10 hit points or more raises the
// level's damage-direction arrow (FeedbackHooks::damageArrow).
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Text;
class Transform;

class PlayerBody : public Component {
 public:
  float hitPoints = 100;
  float maxHitPoints = 100;
  Ref<SceneObject> crosshair;
  Ref<SceneObject> painFade;
  // Texts that show the hit points (rounded up, so a scratch never shows 0).
  std::vector<Ref<Text>> hitPointTexts;
  // The last step of the player's death; the level wires its failure path here.
  std::function<void()> onDied;
  // Raised on every hit (damage, attacker or null); combat feedback listens.
  std::function<void(float, Transform*)> onDamaged;

  bool dead() const { return dead_; }
  // "Game Type", read when the body starts (nothing writes it: 0).
  int gameType() const { return gameType_; }

  // Heals by `amount`, never above the maximum; `isFood` marks food and drink.
  void heal(float amount, bool isFood = false);
  // Back to 100 hit points and alive, with the texts refreshed.
  void revive();
  void applyDamage(float damage, Transform* attacker = nullptr, bool isMeleeAttack = false);
  // Follows a health kept elsewhere (the game's own player controller):
  // the hit points become `value`, at most the maximum, with the texts
  // refreshed; at 0 or below the body dies as from a hit. No arrow, no
  // damage report: the hits were reported where they landed.
  void setHitPoints(float value);
  // Slows the game clock for `seconds` of real time, then restores it.
  void bulletTime(float seconds, float timeScale = 0.3f);
  bool inBulletTime() const { return bulletTimeLeft_ > 0; }

  void start() override;
  void update() override;

 protected:
  virtual void die();
  void refreshTexts();

 private:
  bool dead_ = false;
  int gameType_ = 0;
  float bulletTimeLeft_ = 0;
  float savedTimeScale_ = 1;
};

}  // namespace rw
