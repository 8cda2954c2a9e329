#pragma once
// The GLSL sources of the renderer's programs (OpenGL 3.3 core).
namespace rw::shaders {

// Lit meshes, instanced. Vertex inputs: 0 position, 1 normal, 2 uv,
// 3 colour; per instance 4-7 model matrix, 8-10 normal matrix, 11 colour,
// 12 parameters (x: dissolve 0..1).
extern const char* const kLitVertex;
extern const char* const kLitFragment;

// Camera-facing ribbons and billboards: position, colour, uv.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

}  // namespace rw::shaders
