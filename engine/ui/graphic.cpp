/*
 * Holds the state of images and texts and computes the preferred sizes that layout reads. Setters
 * that can change such a size return early on an equal value and otherwise call MarkForLayout, so
 * repeated sets mark nothing. Text sizes are estimates from character and line counts, with
 * rich-text tags removed first when they are supported.
 */
#include "engine/ui/graphic.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng::ui {

RectTransform& Graphic::rectTransform() { return RequireRect(gameObject()); }

void Graphic::OnEnable() { MarkForLayout(*this); }
void Graphic::OnDisable() { MarkForLayout(*this); }

void Image::SetSprite(Sprite s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  MarkForLayout(*this);
}

void Text::SetText(std::string s) {
  if (s == text_) return;
  text_ = std::move(s);
  MarkForLayout(*this);
}

void Text::SetFontSize(int size) {
  size = size < 0 ? 0 : size;
  if (size == fontSize_) return;
  fontSize_ = size;
  MarkForLayout(*this);
}

// NaN is tested first because std::clamp would hand it back. The fill is no part of the preferred
// size, so no layout is marked.
void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (sprite_.empty()) return;
  RectTransform& rt = rectTransform();
  // With both anchors at one point nothing stretches with the parent, so the size delta alone
  // gives the size.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(sprite_.size);
}

Color Text::outlineColor() const {
  if (auto* o = GetComponent<Outline>()) return o->effectColor;
  return Color::clear();
}

void Text::SetOutlineColor(Color c) {
  auto* o = gameObject().GetOrAddComponent<Outline>();
  o->effectColor = c;
}

std::string StripRichText(std::string_view s) {
  static constexpr std::string_view kTags[] = {"b", "i", "size", "color", "material", "quad"};
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '<') {
      std::size_t close = s.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view inner = s.substr(i + 1, close - i - 1);
        if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
        // Cuts at an equals sign or a space, so size=20 is looked up as size. Unknown names stay
        // in the text.
        std::string_view name = inner.substr(0, inner.find_first_of("= "));
        if (std::find(std::begin(kTags), std::end(kTags), name) != std::end(kTags)) {
          i = close + 1;
          continue;
        }
      }
    }
    out += s[i++];
  }
  return out;
}

std::string Text::visibleText() const { return supportRichText ? StripRichText(text_) : text_; }

namespace {
std::size_t CodePoints(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

float Text::preferredWidth() const {
  std::string v = visibleText();
  std::size_t widest = 0, start = 0;
  while (true) {
    std::size_t nl = v.find('\n', start);
    widest = std::max(widest, CodePoints(std::string_view(v).substr(start, nl == std::string::npos ? nl : nl - start)));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // Two lines of 3 and 5 characters at font size 14 give 5 * 14 * 0.5 = 35.
  return static_cast<float>(widest) * fontSize_ * 0.5f;
}

float Text::preferredHeight() const {
  std::string v = visibleText();
  // An empty string counts as one line, and a trailing newline adds one.
  auto lines = 1 + std::count(v.begin(), v.end(), '\n');
  return static_cast<float>(lines) * fontSize_;
}

}  // namespace eng::ui
