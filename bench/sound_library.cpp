// The game's sounds: how long generating the whole library takes at
// start-up, on one thread and on the few it uses, and how much sample memory
// it holds. `bench_sound_library --dump DIR` also writes every clip's
// variations as WAV files, to listen to them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/sound/SoundLibrary.h"

namespace {

using rw::content::sound::SoundLibrary;

void GenerateLibrary(benchmark::State& state) {
  std::size_t bytes = 0, clips = 0;
  for (auto _ : state) {
    SoundLibrary library = SoundLibrary::generate(SoundLibrary::kSeed, static_cast<int>(state.range(0)));
    bytes = library.bytes();
    clips = library.clips().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["clips"] = static_cast<double>(clips);
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.SetLabel(std::to_string(state.range(0)) + " thread(s)");
}
BENCHMARK(GenerateLibrary)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

void writeWav(const std::filesystem::path& path, const rw::AudioClipData& clip, int variation) {
  const auto& samples = clip.variations[static_cast<std::size_t>(variation)];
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    const std::filesystem::path dir = argv[2];
    std::filesystem::create_directories(dir);
    for (const rw::AudioClip& clip : SoundLibrary::get().clips())
      for (int v = 0; v < clip->variationCount(); ++v)
        writeWav(dir / (clip->name + "-" + std::to_string(v + 1) + ".wav"), *clip, v);
    std::printf("%zu clips written to %s\n", SoundLibrary::get().clips().size(), dir.c_str());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
