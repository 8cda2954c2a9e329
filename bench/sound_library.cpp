// The game's sounds: what making them costs and when it is paid.
//
// - MakeLibrary: every variation of every clip, on one thread and on four
//   (CPU is the whole process's), and the sample memory it all takes.
// - FirstHeard: what the game's helper thread makes as the game opens (the
//   menu's music and clicks, the level's music and wave horn).
// - FirstMinute: the takes a player first hears, found by playing a minute
//   of the main menu and then a minute of level 1 with the bot, each made
//   afresh in a library of its own: the CPU the first minute of play needs.
// - Clip: one clip's variations, for every clip: where the time goes.
//
// `bench_sound_library --dump DIR` writes every clip's variations as WAV
// files, to listen to them; `--compare DIR` holds today's sounds against
// such a dump (of another build, say) and prints, for every take that
// differs, how far its loudness envelope (10 ms windows where it sounds) and
// its spectrum (third-octave bands that hold energy) moved, in dB, and how
// far below the sound the difference lies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/RunDrivers.h"
#include "content/sound/SoundDsp.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace {

using rw::content::sound::SoundLibrary;
using Take = std::pair<std::string, int>;  // a clip's name and a variation

void MakeLibrary(benchmark::State& state) {
  std::size_t bytes = 0, clips = 0;
  for (auto _ : state) {
    const SoundLibrary library(SoundLibrary::kSeed);
    library.makeAll(static_cast<int>(state.range(0)));
    bytes = library.bytes();
    clips = library.clips().size();
  }
  state.counters["clips"] = static_cast<double>(clips);
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.SetLabel(std::to_string(state.range(0)) + " thread(s)");
}
BENCHMARK(MakeLibrary)->Arg(1)->Arg(4)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void makeTakes(benchmark::State& state, const std::set<Take>& takes) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const SoundLibrary library(SoundLibrary::kSeed);
    for (const auto& [name, variation] : takes) library.find(name)->samples(variation);
    bytes = library.bytes();
  }
  state.counters["takes"] = static_cast<double>(takes.size());
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void FirstHeard(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const SoundLibrary library(SoundLibrary::kSeed);
    library.make(SoundLibrary::firstHeard());
    bytes = library.bytes();
  }
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(FirstHeard)->Unit(benchmark::kMillisecond)->Iterations(5);

// A sound device that only notes which takes it was asked to play.
class TakeNotes final : public rw::AudioBackend {
 public:
  std::set<Take> takes;
  void startVoice(rw::VoiceId, const rw::AudioClip& clip, int variation, float, const rw::VoiceParams&) override {
    if (clip && clip->hasSamples()) takes.insert({clip->name, variation});
  }
  void updateVoice(rw::VoiceId, const rw::VoiceParams&) override {}
  void stopVoice(rw::VoiceId) override {}
  void setListener(const rw::ListenerParams&) override {}
  void setPaused(bool) override {}
};

// A minute of the menu, then a minute of level 1 played by the bot.
std::set<Take> firstMinuteTakes() {
  TakeNotes notes;
  const std::string store = "/tmp/rotwave_bench_sound_" + std::to_string(::getpid()) + ".db";
  for (const bool level : {false, true}) {
    rw::Options options;
    options.headless = true;
    options.storePath = store;
    options.offline = true;
    options.autoplay = level;
    rw::GameSession session(options);
    session.store().setString("Mode", "MissionMode");
    session.store().setInt("level", 1);
    std::string error;
    const auto drivers = rw::RunDrivers::make(session, options, 1.0 / 60.0, nullptr, error);
    rw::AudioSystem::of(session.world()).setBackend(&notes);
    session.loadStartScene(level ? drivers->startScene() : "MainMenu");
    for (int frame = 0; frame < 60 * 60 && (!level || drivers->beforeStep()); ++frame) session.world().step(1.0 / 60.0);
    rw::AudioSystem::of(session.world()).setBackend(nullptr);
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal", ".services.db", ".analytics.db", ".lock", ".log"})
    std::remove((store + suffix).c_str());
  return notes.takes;
}

void FirstMinute(benchmark::State& state) {
  rw::Log::setEcho(false);
  static const std::set<Take> takes = firstMinuteTakes();
  makeTakes(state, takes);
}
BENCHMARK(FirstMinute)->Unit(benchmark::kMillisecond)->Iterations(5);

void registerClips() {
  const SoundLibrary library(SoundLibrary::kSeed);
  for (const rw::AudioClip& clip : library.clips()) {
    benchmark::RegisterBenchmark(("Clip/" + clip->name).c_str(), [name = clip->name](benchmark::State& state) {
      std::set<Take> takes;
      for (int v = 0; v < SoundLibrary(SoundLibrary::kSeed).find(name)->variationCount(); ++v) takes.insert({name, v});
      makeTakes(state, takes);
    })->Unit(benchmark::kMillisecond)->Iterations(3);
  }
}

void writeWav(const std::filesystem::path& path, const rw::AudioClipData& clip, int variation) {
  const auto& samples = clip.samples(variation);
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(clip.channels);
  out.write("RIFF", 4);
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(channels);
  u32(static_cast<std::uint32_t>(clip.sampleRate));
  u32(static_cast<std::uint32_t>(clip.sampleRate) * channels * 2);
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(data);
  out.write(reinterpret_cast<const char*>(samples.data()), data);
}

// The mono mix of a WAV this program wrote, or nothing.
std::vector<float> readWav(const std::filesystem::path& path, int channels) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> mono;
  if (bytes.size() < 44) return mono;
  const auto* pcm = reinterpret_cast<const std::int16_t*>(bytes.data() + 44);
  const std::size_t frames = (bytes.size() - 44) / 2 / static_cast<std::size_t>(channels);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += pcm[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
    mono.push_back(sum / static_cast<float>(channels) / 32767.0f);
  }
  return mono;
}

std::vector<float> mix(const rw::AudioClipData& clip, int variation) {
  const auto& pcm = clip.samples(variation);
  std::vector<float> mono(pcm.size() / static_cast<std::size_t>(clip.channels), 0.0f);
  for (std::size_t i = 0; i < pcm.size(); ++i) mono[i / static_cast<std::size_t>(clip.channels)] += pcm[i] / 32767.0f / static_cast<float>(clip.channels);
  return mono;
}

double db(double ratio) { return 10 * std::log10(std::max(ratio, 1e-12)); }

// Energy in third-octave bands from 50 Hz up, through band-pass filters.
std::vector<double> bands(const std::vector<float>& x, int rate) {
  std::vector<double> energy;
  for (float hz = 63; hz < 0.4f * static_cast<float>(rate); hz *= 1.26f) {
    auto band = rw::content::sound::Biquad::bandPass(rate, hz, 4.3f);
    double e = 0;
    for (float v : x) {
      const double y = band(v);
      e += y * y;
    }
    energy.push_back(e);
  }
  return energy;
}

int compare(const std::filesystem::path& dir) {
  const SoundLibrary& library = SoundLibrary::get();
  library.makeAll();
  std::printf("%-26s %10s %10s %12s\n", "take", "envelope", "spectrum", "difference");
  int same = 0;
  for (const rw::AudioClip& clip : library.clips())
    for (int v = 0; v < clip->variationCount(); ++v) {
      const std::string take = clip->name + "-" + std::to_string(v + 1);
      const std::vector<float> was = readWav(dir / (take + ".wav"), clip->channels), now = mix(*clip, v);
      if (was == now) {
        ++same;
        continue;
      }
      if (was.size() != now.size()) {
        std::printf("%-26s length %zu -> %zu frames\n", take.c_str(), was.size(), now.size());
        continue;
      }
      const std::size_t window = static_cast<std::size_t>(clip->sampleRate / 100);
      std::vector<double> a, b;
      for (std::size_t at = 0; at + window <= was.size(); at += window) {
        double ea = 0, eb = 0;
        for (std::size_t i = at; i < at + window; ++i) ea += was[i] * was[i], eb += now[i] * now[i];
        a.push_back(ea), b.push_back(eb);
      }
      const double loudest = *std::max_element(a.begin(), a.end());
      double envelope = 0;
      for (std::size_t w = 0; w < a.size(); ++w)
        if (a[w] > loudest * 1e-3) envelope = std::max(envelope, std::abs(db(b[w] / a[w])));
      const std::vector<double> ba = bands(was, clip->sampleRate), bb = bands(now, clip->sampleRate);
      double total = 0, spectrum = 0;
      for (double e : ba) total += e;
      for (std::size_t k = 0; k < ba.size(); ++k)
        if (ba[k] > total * 1e-3) spectrum = std::max(spectrum, std::abs(db(bb[k] / ba[k])));
      double signal = 0, error = 0;
      for (std::size_t i = 0; i < was.size(); ++i) signal += was[i] * was[i], error += (now[i] - was[i]) * (now[i] - was[i]);
      std::printf("%-26s %7.2f dB %7.2f dB %7.1f dB\n", take.c_str(), envelope, spectrum, db(error / signal));
    }
  std::printf("%d takes the same to the bit\n", same);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--compare") == 0) return compare(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    const std::filesystem::path dir = argv[2];
    std::filesystem::create_directories(dir);
    const SoundLibrary& library = SoundLibrary::get();
    library.makeAll();
    for (const rw::AudioClip& clip : library.clips())
      for (int v = 0; v < clip->variationCount(); ++v)
        writeWav(dir / (clip->name + "-" + std::to_string(v + 1) + ".wav"), *clip, v);
    std::printf("%zu clips written to %s\n", library.clips().size(), dir.c_str());
    return 0;
  }
  registerClips();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
