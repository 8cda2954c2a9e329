#pragma once
// The level being played, as far as it outlives the level's scene objects:
// the coin counter that dying zombies raise, how much of it is already in
// "TotalCash", and whether the level is won. Each World keeps its own (a
// service made on first use), so two Worlds in one process never share
// coins, and a fresh World starts at nothing without a fresh process.
//
// The counter lasts from one ScoreScript start to the next, across scene
// changes: leaving a level banks it after the level's scene is gone.
namespace rw {

class World;

class LevelRun {
 public:
  static LevelRun& of(World& world);
  // The current World's, read only; an empty run when that World has not
  // counted anything yet or no World is alive.
  static const LevelRun& ofCurrent();

  int coins() const { return coins_; }
  // A dying zombie's coins; the counter stays within 0 and the 32-bit maximum.
  void addCoins(int value);
  // A new level's count: nothing collected, nothing banked.
  void startCount();
  // What the counter holds so far was settled elsewhere (or forfeited): only
  // coins counted from now are banked.
  void settleCounted() { banked_ = coins_; }
  // The coins not yet in "TotalCash" (0 or less when nothing new was
  // counted), marked as banked, so each coin is banked exactly once.
  int takeUnbanked();

  // True once the level being played is won; no new wave starts after that.
  bool won = false;

 private:
  int coins_ = 0;
  int banked_ = 0;
};

}  // namespace rw
