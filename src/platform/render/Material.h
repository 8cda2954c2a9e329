#pragma once
// A render material: a shared asset with named float, colour and texture
// properties ("_TintColor", "_Progress", ...). Renderers hold a shared
// reference; changing the shared material changes every renderer that uses it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace rw {

class MaterialData {
 public:
  explicit MaterialData(std::string materialName = "Default", Color baseColor = Color::white())
      : name(std::move(materialName)), color(baseColor) {}
  std::string name;
  Color color;
  std::string texture;

  // How it is drawn. A texture tiles every `textureScale` scene units; with
  // `triplanar` it is projected along the surface's axes in world space, so
  // a stretched box does not stretch its bricks.
  enum class Blend { Opaque, Alpha, Additive };
  Blend blend = Blend::Opaque;
  TextureHandle mainTexture;
  TextureHandle normalMap;
  bool triplanar = false;
  float textureScale = 1;
  Color emission = Color::clear();  // added after lighting (lamps, screens, glowing rails)
  float emissionIntensity = 1;      // above one it glows (the bloom picks it up)
  bool unlit = false;
  // How the surface takes light: rough concrete near 1, wet or polished
  // surfaces low; metals tint their highlights with their colour.
  float roughness = 0.8f;
  float metallic = 0;
  float normalStrength = 1;  // how deep the normal map's detail reads

  float getFloat(std::string_view property, float fallback = 0) const;
  void setFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
  Color getColor(std::string_view property) const;
  void setColor(std::string_view property, const Color& value) { colors_[std::string(property)] = value; }
  bool hasProperty(std::string_view property) const;

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

using Material = std::shared_ptr<MaterialData>;

inline Material makeMaterial(std::string name, Color color = Color::white()) {
  return std::make_shared<MaterialData>(std::move(name), color);
}

}  // namespace rw
