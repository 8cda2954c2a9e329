// The levels' art: how long generating every texture and prop mesh takes at
// start-up, on one thread and on the few it uses, and the whole start-up
// work (the art and the sounds, begun together as the game begins them
// while the splash shows) until both are ready. `bench_art_library --dump
// DIR` also writes every texture as a PNG file (a surface tiled two by two,
// so seams would show), to look at them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>

#include "content/art/ArtLibrary.h"
#include "content/sound/SoundLibrary.h"
#include "platform/desktop/PngWriter.h"

namespace {

using rw::content::art::ArtLibrary;
using rw::content::sound::SoundLibrary;

void GenerateArt(benchmark::State& state) {
  std::size_t bytes = 0, triangles = 0;
  for (auto _ : state) {
    ArtLibrary library = ArtLibrary::generate(ArtLibrary::kSeed, static_cast<int>(state.range(0)));
    bytes = library.textureBytes();
    triangles = library.triangles();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["triangles"] = static_cast<double>(triangles);
  state.SetLabel(std::to_string(state.range(0)) + " thread(s)");
}
BENCHMARK(GenerateArt)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);

// Both libraries begun at once, each on its own few threads, as at start-up.
void StartUpTogether(benchmark::State& state) {
  double art = 0, sound = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    auto a = std::async(std::launch::async, [&] {
      ArtLibrary l = ArtLibrary::generate(ArtLibrary::kSeed);
      art += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      return l.textureBytes();
    });
    auto s = std::async(std::launch::async, [&] {
      const SoundLibrary l(SoundLibrary::kSeed);
      l.make(SoundLibrary::firstHeard());  // what the game's start makes of the sounds
      sound += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      return l.bytes();
    });
    benchmark::DoNotOptimize(a.get() + s.get());
  }
  state.counters["art_ready_ms"] = art / double(state.iterations());
  state.counters["sound_ready_ms"] = sound / double(state.iterations());
}
BENCHMARK(StartUpTogether)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

rw::RgbaImage tiled(const rw::Texture& t, int times) {
  rw::RgbaImage image{t.width * times, t.height * times, {}};
  image.pixels.resize(std::size_t(image.width) * std::size_t(image.height) * 4);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (int c = 0; c < 4; ++c) {
        const std::size_t from = (std::size_t(y % t.height) * std::size_t(t.width) + std::size_t(x % t.width)) * 4 + std::size_t(c);
        const std::uint8_t v = t.rgba[from];
        // Marks are shown over mid grey, so their alpha reads.
        image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4 + std::size_t(c)] = v;
      }
  return image;
}

rw::RgbaImage overGrey(const rw::Texture& t) {
  rw::RgbaImage image{t.width, t.height, t.rgba};
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    const float a = float(image.pixels[i + 3]) / 255.0f;
    for (int c = 0; c < 3; ++c) image.pixels[i + std::size_t(c)] = std::uint8_t(float(image.pixels[i + std::size_t(c)]) * a + 128 * (1 - a));
    image.pixels[i + 3] = 255;
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    const std::filesystem::path dir = argv[2];
    std::filesystem::create_directories(dir);
    const ArtLibrary& art = ArtLibrary::get();
    int written = 0;
    for (int s = 0; s < rw::content::art::kSurfaceCount; ++s) {
      const auto& surface = art.surface(rw::content::art::Surface(s));
      written += rw::PngWriter::write(tiled(*surface.albedo, 2), (dir / (surface.albedo->name + ".png")).string());
      written += rw::PngWriter::write(tiled(*surface.normal, 2), (dir / (surface.normal->name + ".png")).string());
    }
    for (int m = 0; m < rw::content::art::kMarkCount; ++m) {
      const auto& mark = art.mark(rw::content::art::Mark(m));
      written += rw::PngWriter::write(overGrey(*mark), (dir / (mark->name + ".png")).string());
    }
    std::printf("%d textures written to %s\n", written, dir.c_str());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
