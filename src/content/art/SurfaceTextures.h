#pragma once
// The surfaces the levels are made of, painted in code: each a tileable
// colour texture (sRGB, mostly neutral so a material's colour can tint it)
// and a normal map for its bumps, and the marks laid over them (blood,
// oil, worn paint, grime, scorches) with their shape in the alpha. Every
// texture is a function of a seed: the same seed gives the same bytes.
//
// A surface texture spans its `metres` when a material tiles it at that
// scale (`MaterialData::textureScale`), so a brick is a brick's size.
#include <cstdint>

#include "platform/render/Texture.h"

namespace rw::content::art {

enum class Surface { Concrete, Asphalt, Brick, RustedMetal, PaintedMetal, Corrugated, Wood, Tiles, Dirt, Gravel };
inline constexpr int kSurfaceCount = 10;

enum class Mark { Blood, Oil, Paint, Grime, Scorch };
inline constexpr int kMarkCount = 5;

struct SurfaceTexture {
  TextureHandle albedo;
  TextureHandle normal;
  float metres = 2;  // the span of one tile at its natural size
};

inline constexpr int kSurfaceSize = 256;  // texels across a surface texture
inline constexpr int kMarkSize = 128;

const char* surfaceName(Surface surface);
const char* markName(Mark mark);

SurfaceTexture paintSurface(Surface surface, std::uint64_t seed);
TextureHandle paintMark(Mark mark, std::uint64_t seed);

}  // namespace rw::content::art
