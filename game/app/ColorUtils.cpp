/*
 * Helpers that override a renderer's colour through its property block, convert colours to and
 * from hex, and derive variants of a colour. The property setters all end in the overload that
 * takes a property name, and the variants return new colours, leaving their input unchanged.
 */
#include "game/app/ColorUtils.h"

#include "engine/math/ColorUtility.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace brelmoss::ColorUtils {

void SetPropertyBlockColor(engine::Renderer& renderer, const engine::Color& color) {
  SetPropertyBlockColor(renderer, "_Color", color);
}

void SetPropertyBlockColor(engine::Renderer& renderer, std::string_view property, const engine::Color& color) {
  renderer.SetPropertyBlockColor(property, color);
}

void SetURPPropertyBlockColor(engine::Renderer& renderer, const engine::Color& color) {
  SetPropertyBlockColor(renderer, "_BaseColor", color);
}

// Puts an empty block in place, so every override in the block goes, not just the colour.
void ClearPropertyBlock(engine::Renderer& renderer) { renderer.SetPropertyBlock(engine::MaterialPropertyBlock()); }

engine::Color HexToColor(std::uint32_t hexValue, float alpha) {
  // 0xFF8000 gives red 1, green 128 / 255 = 0.502 and blue 0. Bits above the lowest 24 are
  // ignored.
  return {((hexValue >> 16) & 0xFF) / 255.0f, ((hexValue >> 8) & 0xFF) / 255.0f, (hexValue & 0xFF) / 255.0f, alpha};
}

engine::Color HexToColor(std::string_view text) {
  std::string code(text);
  // The leading # is optional for callers: FF8000 and #FF8000 read the same.
  if (code.empty() || code.front() != '#') code.insert(code.begin(), '#');
  engine::Color color = engine::Color::white;
  if (!engine::ColorUtility::TryParseHtmlString(code, color)) return engine::Color::white;
  return color;
}

std::string ColorToHex(const engine::Color& color) { return engine::ColorUtility::ToHtmlStringRGB(color); }

std::string ColorToHexAlpha(const engine::Color& color) { return engine::ColorUtility::ToHtmlStringRGBA(color); }

engine::Color SetAlpha(const engine::Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// The argument's type picks the scale: an int 1 means 1/255, nearly invisible, while 1.0f is
// opaque.
engine::Color SetAlpha(const engine::Color& color, int alpha) { return SetAlpha(color, alpha / 255.0f); }

engine::Color GetShadowColor(const engine::Color& color, float lightValue) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::Color::RGBToHSV(color, h, s, v);
  // Hue and saturation stay and lightValue replaces the brightness. The input's alpha is not
  // passed on.
  return engine::Color::HSVToRGB(h, s, lightValue);
}

engine::Color GetLightColor(const engine::Color& color, float saturationValue) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::Color::RGBToHSV(color, h, s, v);
  // The counterpart at full brightness: only the hue is kept.
  return engine::Color::HSVToRGB(h, saturationValue, 1.0f);
}

std::string ToColor(std::string_view text, const engine::Color& color) {
  // The code carries alpha as well, so the text's opacity follows the colour.
  return "<color=#" + ColorToHexAlpha(color) + ">" + std::string(text) + "</color>";
}

}  // namespace brelmoss::ColorUtils
