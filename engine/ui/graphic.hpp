#pragma once
// Drawable UI state without pixels: Graphic (colour, material, raycast
// target), Image (sprite, fill), Text (string with rich-text tags kept as
// text) and Outline (an effect colour on the same object).
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/layout_element.hpp"

namespace eng::ui {

class RectTransform;

// A picture by name, with its size in pixels (the image's native size).
struct Sprite {
  std::string name;
  Vector2 size;
  bool empty() const { return name.empty(); }
  bool operator==(const Sprite& o) const { return name == o.name && size.x == o.size.x && size.y == o.size.y; }
};

// Sprites by name, as scene descriptions write picture lists.
inline std::vector<Sprite> SpritesNamed(std::vector<std::string> names) {
  std::vector<Sprite> sprites;
  sprites.reserve(names.size());
  for (auto& name : names) sprites.push_back(Sprite{std::move(name), {}});
  return sprites;
}

class Graphic : public Component {
 public:
  Color color = Color::white();
  std::string material;  // empty: the default UI material
  bool raycastTarget = true;

  RectTransform& rectTransform();
  // Alpha of the renderer alone (faded by toggles); the colour is unchanged.
  float canvasRendererAlpha() const { return rendererAlpha_; }
  void SetCanvasRendererAlpha(float a) { rendererAlpha_ = a; }
  void CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { rendererAlpha_ = alpha; }

  // A graphic switched on or off changes its tree's layout sizes.
  void OnEnable() override;
  void OnDisable() override;

 private:
  float rendererAlpha_ = 1;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic, public ILayoutElement {
 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite s);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);  // clamped to 0..1; NaN reads as 0
  // Sizes the rectangle to the sprite's size.
  void SetNativeSize();

  float preferredWidth() const override { return sprite_.size.x; }
  float preferredHeight() const override { return sprite_.size.y; }

 private:
  Sprite sprite_;
  float fillAmount_ = 1;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic, public ILayoutElement {
 public:
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  bool supportRichText = true;
  std::string font = "Arial";

  // The string as set, rich-text tags included.
  const std::string& text() const { return text_; }
  void SetText(std::string s);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);  // never below 0

  // The colour of an Outline on the same object (added when set).
  Color outlineColor() const;
  void SetOutlineColor(Color c);

  // The string without rich-text tags, as it would show.
  std::string visibleText() const;
  // Layout size of the text: every visible character (UTF-8 code point) is
  // half the font size wide; each line is one font size high.
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  std::string text_;
  int fontSize_ = 14;
};

// An outline effect drawn around the object's graphic.
class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
};

// Removes the rich-text tags the engine knows (b, i, size, color, material, quad).
std::string StripRichText(std::string_view text);

}  // namespace eng::ui
