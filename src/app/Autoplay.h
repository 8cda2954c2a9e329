#pragma once
// A bot that plays the loaded level as a person would, through TouchInput
// only: it turns with the look axes, walks with the movement axes, fires
// with "Fire1", reloads with "Reload" and throws with "Grenade". It picks
// the nearest zombie it can see, backs away from those that come close,
// walks up to one its gun does not reach, goes looking for the ones it
// cannot see, and throws a grenade into a crowd. When the level ends it
// leaves through the result panel with a tap, as a person does ("Next"
// after a win, "Main" after a death), so the level's coins are banked, and
// then it is done.
//
// It looks around at a person's rate: every kLookSeconds it takes in the
// level's horde (the roster of living zombies), checks which of the nearest
// few it can see, and sees to the gun in its hand; between two looks it
// follows the zombies it knows of and keeps its sights on its target. So a
// headless run costs what the game costs, not what the bot does.
//
// Everything it decides comes from what the game shows and from its own
// random source, so the same seed plays the same game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/input/TouchInput.h"

namespace rw {

class CameraRig;
class DamageReceiver;
class FrameworkWeapon;
class GameManager;
class HordeRoster;
class PlayerBody;
class Transform;
class Weapon;
class World;

struct AutoplaySummary {
  std::string mode = "none";  // "Mission", "Survival" or "none"
  int level = 0;
  std::string result = "none";  // "win", "death", "timeout" or "none"
  int kills = 0;
  int coins = 0;
  double seconds = 0;  // game seconds from the level's start to its end
  float damageTaken = 0;

  // One line: mode, level, result, kills, coins, seconds, damage taken.
  std::string line() const;
};

class Autoplay final : public InputSource {
 public:
  // Gives up (and leaves through the pause panel) after this many game seconds.
  static constexpr double kGiveUpSeconds = 1200;
  // Ends, having played nothing, when no level has come after this many real seconds.
  static constexpr double kWaitForLevelSeconds = 60;
  // Game seconds between two looks around.
  static constexpr float kLookSeconds = 0.1f;
  // The nearest zombies it checks for a clear view at each look.
  static constexpr int kWatched = 8;

  // Watching, it follows the level and keeps its summary as when it plays,
  // but taps nothing and is no input source: a replay of the bot's run
  // prints the bot's summary again.
  Autoplay(World& world, std::uint64_t seed, bool watching = false);

  // Between frames: follows the level and taps through its panels.
  void dispatch();
  void sample(InputState& state, double realSeconds) override;

  bool done() const { return done_; }
  const AutoplaySummary& summary() const { return summary_; }

 private:
  enum class Phase { Waiting, Playing, Leaving, Left };

  // A zombie it knows of, as of its last look; followed between looks.
  struct Sight {
    Ref<DamageReceiver> zombie;
    Vec3 feet{0, 0, 0};
    float distance = 0;
    bool visible = false;
  };
  // What the gun in hand tells a person.
  struct GunInHand {
    bool semi = false;
    int loaded = 1;
    int magazine = 1;
    bool reloading = false;
    float reach = 1e9f;  // how far its shots go
  };

  void beginLevel(GameManager& level);
  void finishLevel(const std::string& result);
  // Taps the button, or when watching tells whether it could.
  bool tap(const char* objectName);
  void play(InputState& state, float dt);
  void lookAround(const Vec3& eye, const Vec3& feet);
  void follow(const Vec3& feet);
  CameraRig* cameraRig(const PlayerBody& body);
  GunInHand gunInHand() const;
  bool lineOfSight(const Vec3& eye, const Vec3& point, const DamageReceiver* zombie) const;
  std::optional<Vec3> moveDirection(const Vec3& feet, const Sight* target, const Sight* nearest, int closeThreats,
                                    Vec3 away);
  std::optional<Vec3> walkTowards(const Vec3& feet, const Vec3& point) const;
  bool clearWay(const Vec3& feet, const Vec3& direction, float distance) const;
  // The way it means to walk, bent away from any live mine it is close to.
  Vec3 aroundMines(const Vec3& feet, Vec3 walk) const;
  void aim(InputState& state, const CameraRig& rig, const Vec3& eye, const Vec3& point, float dt);
  float aimError(const Transform& eye, const Vec3& point) const;

  World& world_;
  Random random_;
  bool watching_ = false;
  Phase phase_ = Phase::Waiting;
  AutoplaySummary summary_;
  std::shared_ptr<float> damageTaken_ = std::make_shared<float>(0.0f);
  bool done_ = false;
  Ref<GameManager> seen_;
  Ref<GameManager> level_;
  Ref<PlayerBody> body_;
  double levelStart_ = 0;
  double panelSeen_ = -1;   // real time the result panel first showed
  bool pausedToLeave_ = false;

  // What it knows, from its last look.
  Ref<HordeRoster> roster_;
  Ref<CameraRig> rig_;
  Ref<FrameworkWeapon> frameworkGun_;
  Ref<Weapon> gun_;
  std::vector<Sight> sights_;
  float sinceLook_ = kLookSeconds;

  // Fighting state.
  Ref<DamageReceiver> target_;
  float targetHeldFor_ = 0;  // seconds the current target has been in view
  float sinceGrenade_ = 10;
  float sinceReload_ = 10;
  float strafeSign_ = 1;
  float strafeLeft_ = 0;
  bool semiPressed_ = false;
  double lastReal_ = -1;
};

}  // namespace rw
