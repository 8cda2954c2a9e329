/*
 * Turns a table of sound recipes into named clips whose samples are made on demand. The
 * constructor wraps every recipe in a LazySamples holding a function that seeds a Synth, runs the
 * recipe and converts the result to PCM, then sorts the clips so that find() can search by halves.
 * clip() looks a name up in the process's library and, once the Helper thread runs, queues the
 * variations not yet made, so a sound is made either there or by whoever first asks for its
 * samples. The Helper's queue and stop flag are shared between threads under its mutex.
 */
#include "content/sound/SoundLibrary.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "content/sound/CreatureSounds.h"
#include "content/sound/GunSounds.h"
#include "content/sound/MusicSounds.h"
#include "content/sound/WorldSounds.h"
#include "platform/core/Log.h"
#include "platform/core/Parallel.h"

namespace rw::content::sound {
namespace {

// Rates by what a sound needs: the full band for cracks, clicks and rings;
// less for voices, feet and beds, whose tops are noise anyway.
constexpr int kBright = 44100;
constexpr int kMid = 32000;
// A rate carries nothing above half of itself, so a kDark sound has to stay under 11025 Hz. The
// footsteps do: their highest filter corner is 5000 Hz.
constexpr int kDark = 22050;

// One row of the table. make can run on the helper or on another thread that asks first, so it
// should depend on nothing but the Synth it is handed.
struct Recipe {
  std::string name;
  int variations;
  int rate;
  float pitchJitter;
  std::function<Take(Synth&)> make;
  float loopSeconds = 0;  // a loop's exact length, known before it is made; 0: made to tell
};

// The order of rows does not matter, as the clips are sorted later and the seed comes from the
// name. Renaming a row therefore changes how it sounds, while raising its variation count leaves
// the existing takes as they were.
std::vector<Recipe> recipes() {
  std::vector<Recipe> r;
  const auto add = [&r](std::string name, int variations, int rate, float jitter, std::function<Take(Synth&)> make,
                        float loopSeconds = 0) {
    // The braces fill Recipe by position, so its fields and this list must keep the same order.
    r.push_back({std::move(name), variations, rate, jitter, std::move(make), loopSeconds});
  };
  // Guns: crack Hz, body Hz, body ring, tail seconds, grit, boom.
  const struct {
    const char* gun;
    ShotVoice voice;
    float reloadSeconds;
    bool pump;
  } guns[] = {
      {"Pistol", {3600, 190, 0.03f, 0.35f, 1.5f, 0.2f}, 1.1f, false},
      {"MP5", {4200, 230, 0.025f, 0.3f, 1.3f, 0.15f}, 1.5f, false},
      {"AK47", {2500, 120, 0.05f, 0.6f, 3.0f, 0.45f}, 1.8f, false},
      {"M4", {3100, 150, 0.04f, 0.5f, 2.2f, 0.35f}, 1.7f, false},
      {"ScarL", {2200, 105, 0.055f, 0.65f, 2.8f, 0.55f}, 1.9f, false},
      {"ShotGun", {1700, 80, 0.08f, 0.85f, 3.5f, 1.0f}, 1.6f, true},
  };
  for (const auto& g : guns) {
    // Copied out of the local table because the lambda is run long after guns has gone; a captured
    // reference would dangle.
    const ShotVoice voice = g.voice;
    add(std::string(g.gun) + "Shot", 3, kBright, 0.03f, [voice](Synth& s) { return gunShot(s, voice); });
    const float seconds = g.reloadSeconds;
    const bool pump = g.pump;
    add(std::string(g.gun) + "Reload", 2, kBright, 0.02f, [seconds, pump](Synth& s) { return reload(s, seconds, pump); });
  }
  add("KnifeShot", 3, kBright, 0.06f, knifeSwish);
  add("RailShot", 2, kBright, 0.02f, railShot);
  add("RailReload", 1, kBright, 0, [](Synth& s) { return reload(s, 1.6f, false); });
  add("RocketLaunch", 2, kBright, 0.03f, rocketLaunch);
  add("RocketReload", 1, kBright, 0, [](Synth& s) { return reload(s, 2.0f, false); });
  add("GrenadeThrow", 2, kBright, 0.05f, grenadeThrow);
  add("BeamHum", 1, kBright, 0, beamHum);
  add("FlameRoar", 2, kMid, 0.03f, flameRoar);
  add("DryFire", 3, kBright, 0.04f, dryFire);
  add("ShellDrop", 3, kBright, 0.05f, shellLanding);

  add("ZombieGroan", 5, kDark, 0.06f, zombieGroan);
  add("ZombieSnarl", 4, kDark, 0.05f, zombieSnarl);
  add("ZombieAttack", 4, kDark, 0.05f, zombieAttack);
  // The three names share one recipe and still differ, because the name is part of the seed: three
  // names of two variations give six takes.
  for (int k = 1; k <= 3; ++k) add("ZombieDeath" + std::to_string(k), 2, kDark, 0.04f, zombieDeath);
  for (int k = 1; k <= 3; ++k) add("Hurt" + std::to_string(k), 2, kDark, 0.03f, playerHurt);

  add("FleshHit", 4, kBright, 0.06f, fleshHit);
  add("HeadShot", 2, kBright, 0.03f, headShot);
  add("MetalHit", 4, kBright, 0.05f, [](Synth& s) { return impact(s, Surface::Metal); });
  add("ConcreteHit", 4, kBright, 0.06f, [](Synth& s) { return impact(s, Surface::Concrete); });
  add("WoodHit", 3, kBright, 0.06f, [](Synth& s) { return impact(s, Surface::Wood); });
  add("DirtHit", 3, kBright, 0.06f, [](Synth& s) { return impact(s, Surface::Dirt); });
  add("Explosion", 2, kMid, 0.05f, [](Synth& s) { return explosion(s, 1.3f); });
  add("GrenadeBlast", 2, kMid, 0.05f, [](Synth& s) { return explosion(s, 1.0f); });
  add("BarrelBlast", 2, kMid, 0.05f, [](Synth& s) { return explosion(s, 1.6f); });

  const struct {
    const char* name;
    Surface surface;
  } grounds[] = {{"Concrete", Surface::Concrete}, {"Metal", Surface::Metal}, {"Wood", Surface::Wood}, {"Dirt", Surface::Dirt}};
  for (const auto& g : grounds) {
    const Surface surface = g.surface;
    add(std::string("Footstep") + g.name, 4, kDark, 0.08f, [surface](Synth& s) { return footstep(s, surface); });
  }
  // The declared length repeats the recipe's own sum, two steps, so both hand frames() the same
  // number of seconds: 1.0 here, 0.64 for running, 1.4 for crouching. A new step time has to be
  // changed in both places.
  add("WalkLoop", 1, kDark, 0, [](Synth& s) { return footstepLoop(s, Surface::Concrete, 0.5f, 1.0f); }, 2 * 0.5f);
  add("RunLoop", 1, kDark, 0, [](Synth& s) { return footstepLoop(s, Surface::Concrete, 0.32f, 1.0f); }, 2 * 0.32f);
  add("CrouchLoop", 1, kDark, 0, [](Synth& s) { return footstepLoop(s, Surface::Concrete, 0.7f, 0.5f); }, 2 * 0.7f);
  add("ClimbLoop", 1, kDark, 0, climbLoop, kClimbLoopSeconds);
  add("Jump", 2, kDark, 0.05f, jump);
  add("Land", 3, kDark, 0.05f, landing);
  add("Heartbeat", 1, kDark, 0, heartbeat);

  add("WaveSound", 1, kDark, 0, waveStinger);
  add("UnstopableSound", 1, kDark, 0, riserStinger);
  add("MissionComplete", 1, kDark, 0, missionComplete);
  add("LevelMusic", 1, kDark, 0, fightMusic, kFightMusicSeconds);
  add("MenuMusic", 1, kDark, 0, menuMusic, kMenuMusicSeconds);
  add("AmbienceWind", 1, kDark, 0, [](Synth& s) { return ambience(s, Bed::Wind); }, kAmbienceSeconds);
  add("AmbienceSirens", 1, kDark, 0, [](Synth& s) { return ambience(s, Bed::Sirens); }, kAmbienceSeconds);
  add("AmbienceDrips", 1, kDark, 0, [](Synth& s) { return ambience(s, Bed::Drips); }, kAmbienceSeconds);
  add("AmbienceIndustrial", 1, kDark, 0, [](Synth& s) { return ambience(s, Bed::Industrial); }, kAmbienceSeconds);

  add("Click", 2, kBright, 0.03f, [](Synth& s) { return uiClick(s, 1.0f); });
  add("UiClick", 2, kBright, 0.03f, [](Synth& s) { return uiClick(s, 0.8f); });
  add("ClickPlay", 1, kBright, 0, [](Synth& s) { return uiClick(s, 1.4f); });
  add("Coin", 3, kBright, 0.04f, coin);
  add("Solid", 1, kBright, 0, [](Synth& s) { return cheer(s, false); });
  add("ThatsBeauty", 1, kBright, 0, [](Synth& s) { return cheer(s, true); });
  return r;
}

// Mixes library seed, name and variation into one seed, so a take can be made alone, in any order,
// without drawing on another take's random numbers.
std::uint64_t seedOf(std::uint64_t seed, const std::string& name, int variation) {
  std::uint64_t h = 1469598103934665603ull ^ seed;
  for (const char c : name) {
    // Without the cast, a character above 127 would be sign-extended where char is signed, and the
    // seed would differ between platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  // The + 1 lets variation 0 change the hash too. The multiplier is odd, so different variations
  // of one name cannot end up with the same seed.
  return h ^ (static_cast<std::uint64_t>(variation + 1) * 0x9E3779B97F4A7C15ull);
}

}  // namespace


SoundLibrary::SoundLibrary(std::uint64_t seed) {
  for (Recipe& recipe : recipes()) {
    auto clip = std::make_shared<AudioClipData>();
    clip->name = recipe.name;
    clip->sampleRate = recipe.rate;
    clip->pitchJitter = recipe.pitchJitter;
    // The name decides the routing: "Music" anywhere in it puts the clip on the music channel, and
    // that or a leading "Ambience" makes it stereo. LevelMusic is both, AmbienceWind is a stereo
    // effect, and WaveSound is a mono effect. A new bed has to follow this naming.
    const bool music = recipe.name.find("Music") != std::string::npos;
    const bool bed = music || recipe.name.rfind("Ambience", 0) == 0;
    clip->channel = music ? AudioChannel::Music : AudioChannel::Effects;
    clip->channels = bed ? 2 : 1;
    // Sample counts known before anything is made, one per variation; left empty when the recipe
    // gives no loop length. They count interleaved samples, so a stereo bed declares two per
    // frame. The throwaway Synth serves only for its frames(), which gives the same rounding as
    // the recipe gets.
    std::vector<std::size_t> declared;
    if (recipe.loopSeconds > 0)
      declared.assign(static_cast<std::size_t>(recipe.variations),
                      Synth(recipe.rate, 0).frames(recipe.loopSeconds) * static_cast<std::size_t>(clip->channels));
    const int channels = clip->channels;
    // The function takes the recipe over, since the table it came from ends with the constructor.
    // Reading recipe.variations beside that move is fine in either order of evaluation, because
    // moving an int leaves it unchanged.
    clip->lazy = std::make_shared<const LazySamples>(
        recipe.variations,
        [seed, channels, recipe = std::move(recipe)](int variation) {
          Synth synth(recipe.rate, seedOf(seed, recipe.name, variation));
          return toPcm(recipe.make(synth), channels);
        },
        std::move(declared));
    clips_.push_back(std::move(clip));
  }
  // find() searches by halves and relies on this order, so nothing may be appended to clips_
  // afterwards without sorting again.
  std::sort(clips_.begin(), clips_.end(), [](const AudioClip& a, const AudioClip& b) { return a->name < b->name; });
}

SoundLibrary SoundLibrary::generate(std::uint64_t seed, int threads) {
  SoundLibrary library(seed);
  library.makeAll(threads);
  return library;
}

void SoundLibrary::makeAll(int threads) const {
  struct Job {
    const AudioClipData* clip;
    int variation;
  };
  // One job per variation rather than per clip, so the takes of one long sound can be spread over
  // several threads. The raw pointers hold because clips_ keeps the clips alive throughout.
  std::vector<Job> jobs;
  for (const AudioClip& c : clips_)
    for (int v = 0; v < c->variationCount(); ++v) jobs.push_back({c.get(), v});
  parallelFor(jobs.size(), threads, [&](std::size_t j) { jobs[j].clip->samples(jobs[j].variation); });
}

void SoundLibrary::make(const std::vector<std::string_view>& names) const {
  for (std::string_view name : names)
    if (const AudioClip c = find(name))
      for (int v = 0; v < c->variationCount(); ++v) c->samples(v);
}

AudioClip SoundLibrary::find(std::string_view name) const {
  // lower_bound gives the first clip not below the name, which may be its neighbour, hence the
  // equality test before it is returned.
  const auto it = std::lower_bound(clips_.begin(), clips_.end(), name,
                                   [](const AudioClip& c, std::string_view n) { return c->name < n; });
  return it != clips_.end() && (*it)->name == name ? *it : nullptr;
}

std::size_t SoundLibrary::bytes() const {
  std::size_t total = 0;
  for (const AudioClip& c : clips_) total += c->lazy->bytesMade();
  return total;
}

const SoundLibrary& SoundLibrary::get() {
  static const SoundLibrary library(kSeed);
  return library;
}

const std::vector<std::string_view>& SoundLibrary::firstHeard() {
  // The menu's music and clicks, then what every level opens with: its
  // music and the wave's horn. The rest comes as scenes ask for it.
  static const std::vector<std::string_view> names = {"MenuMusic", "Click", "UiClick", "ClickPlay", "LevelMusic",
                                                      "WaveSound"};
  return names;
}

namespace {

// The helper thread: makes queued variations in the order asked, and stops
// with the process.
class Helper {
 public:
  // The flag is set under the lock so that the helper cannot check it, miss the change and then
  // sleep through the notification. Takes still queued are dropped, but join() waits for the one
  // being made.
  ~Helper() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }
  bool running() const { return started_.load(std::memory_order_acquire); }
  void start() {
    const std::lock_guard lock(mutex_);
    // Checked under the lock, so two callers racing here start one thread between them; assigning
    // over a running std::thread would end the process.
    if (started_.load()) return;
    thread_ = std::thread([this] { run(); });
    started_.store(true, std::memory_order_release);
  }
  // `first` goes to the front of the queue, anything else to its back.
  void want(const AudioClip& clip, bool first) {
    {
      const std::lock_guard lock(mutex_);
      // With first set, the latest request leads: a queue of A0, A1 becomes M0, A0, A1 after bed M
      // and N0, M0, A0, A1 after bed N. One clip's variations keep their own order.
      const auto where = first ? queue_.begin() : queue_.end();
      std::vector<std::pair<AudioClip, int>> takes;
      for (int v = 0; v < clip->variationCount(); ++v)
        if (!clip->lazy->made(v)) takes.emplace_back(clip, v);
      queue_.insert(where, takes.begin(), takes.end());
    }
    wake_.notify_one();
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      // A copy, not a reference: it keeps the clip alive after pop_front() destroys the queue's
      // entry.
      const auto [clip, variation] = queue_.front();
      queue_.pop_front();
      // Making a take can be slow, so it is done unlocked; otherwise a scene calling want() would
      // stall until the sound was finished.
      lock.unlock();
      clip->samples(variation);  // already made by a first use: nothing to do
      lock.lock();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<AudioClip, int>> queue_;
  std::thread thread_;
  std::atomic<bool> started_{false};
  bool stopping_ = false;
};

Helper& helper() {
  static Helper h;
  return h;
}

}  // namespace

void SoundLibrary::prepareInBackground() {
  // Function statics are destroyed in the reverse order of their making, so the helper is joined
  // while the library still stands.
  const SoundLibrary& library = get();  // made before the helper, so it outlives it
  Helper& h = helper();
  if (h.running()) return;
  h.start();
  for (std::string_view name : firstHeard())
    if (AudioClip c = library.find(name)) h.want(c, false);
}

AudioClip clip(std::string_view name) {
  AudioClip found = SoundLibrary::get().find(name);
  if (!found) {
    static std::mutex mutex;
    // Names already reported. The mutex is needed because clip() may be called from several
    // threads, and insert() tells whether this name is new.
    static std::set<std::string, std::less<>> warned;
    const std::lock_guard lock(mutex);
    if (warned.insert(std::string(name)).second) Log::warning("There is no sound \"" + std::string(name) + "\"");
  } else if (helper().running()) {
    // A bed (music, ambience) goes first: a scene starts it the moment it is
    // switched on, while its one-shots wait for the fight.
    helper().want(found, found->channels == 2);
  }
  return found;
}

}  // namespace rw::content::sound
