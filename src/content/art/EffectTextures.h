#pragma once
// The marks shots leave, painted once per process from fixed seeds: a hole
// punched in plaster or concrete with its ring of soot and cracks, a dent
// with bright torn edges in metal, a splash of blood, a scorch. Their alpha
// gives the decal its shape.
#include "platform/render/Texture.h"

namespace rw::content {

TextureHandle bulletHoleTexture();
TextureHandle metalDentTexture();
TextureHandle bloodSplatTexture();
TextureHandle scorchTexture();

}  // namespace rw::content
