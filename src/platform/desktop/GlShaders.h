#pragma once
// The GLSL sources of the renderer's programs (OpenGL 3.3 core). Everything
// lights and blends in linear light into a floating-point target; the post
// pass tone-maps it to the screen.
namespace rw::shaders {

// Lit meshes, instanced. Vertex inputs: 0 position, 1 normal, 2 uv,
// 3 colour; per instance 4-7 model matrix, 8-10 normal matrix, 11 colour
// (sRGB), 12 parameters (x: dissolve 0..1).
extern const char* const kLitVertex;
const char* litFragment();

// Depth only, for the shadow maps: position, instance model matrix (4-7)
// and parameters (12, x: dissolve).
extern const char* const kShadowVertex;
const char* shadowFragment();

// Camera-facing ribbons and billboards: position, colour (linear), uv, and
// a shape (x: 0 soft disc, 1 ribbon; y: flicker seed).
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;

// A triangle that covers the screen, for the sky and the post passes.
extern const char* const kFullscreenVertex;
extern const char* const kSkyFragment;
extern const char* const kBrightFragment;   // the bright parts, at a quarter size
extern const char* const kBlurFragment;     // one direction of a Gaussian
extern const char* const kToneMapFragment;  // exposure, bloom, tone curve, sRGB

}  // namespace rw::shaders
