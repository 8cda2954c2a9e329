#pragma once
// Widgets that draw: a colour and a fade multiplier. Text, Image and RawImage.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class Graphic : public Component {
 public:
  Color color = Color::white();
  // The drawn alpha is color.a x fadeAlpha().
  float fadeAlpha() const;
  // Fades the alpha multiplier to `alpha` over `duration` seconds, of game time
  // unless `ignoreTimeScale`. The fade is read off the clock when asked, so a
  // widget costs nothing per frame.
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  void awake() override;
  void onDestroy() override;

 private:
  double clockNow() const;
  float fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0;
  double fadeStart_ = 0;
  bool fadeUnscaled_ = false;
  bool fading_ = false;
};

class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  void setText(std::string value) { text = std::move(value); }
};

class Image final : public Graphic {
 public:
  std::string sprite;
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float v) { fillAmount_ = v < 0 ? 0 : v > 1 ? 1 : v; }

 private:
  float fillAmount_ = 1;
};

class RawImage final : public Graphic {
 public:
  std::string texture;
};

}  // namespace rw
