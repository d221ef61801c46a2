#pragma once

// Colour conversions, and per-object colours on renderers that share one material.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

namespace brelmoss::ColorUtils {

// Sets "_Color" in the renderer's property block, so objects sharing a material can differ.
void SetPropertyBlockColor(engine::Renderer& renderer, const engine::Color& color);
void SetPropertyBlockColor(engine::Renderer& renderer, std::string_view property, const engine::Color& color);
// The same with "_BaseColor".
void SetURPPropertyBlockColor(engine::Renderer& renderer, const engine::Color& color);
void ClearPropertyBlock(engine::Renderer& renderer);

// Red from bits 16 to 23, green from 8 to 15, blue from 0 to 7.
engine::Color HexToColor(std::uint32_t hexValue, float alpha);
// An HTML colour code, with or without its "#"; white when it does not parse.
engine::Color HexToColor(std::string_view text);
// "RRGGBB", upper case, without "#" or alpha: the form rich-text colour tags take.
std::string ColorToHex(const engine::Color& color);
// "RRGGBBAA".
std::string ColorToHexAlpha(const engine::Color& color);

engine::Color SetAlpha(const engine::Color& color, float alpha);
// Alpha from 0 to 255.
engine::Color SetAlpha(const engine::Color& color, int alpha);
// The colour's hue and saturation at brightness `lightValue`, opaque.
engine::Color GetShadowColor(const engine::Color& color, float lightValue);
// The colour's hue at saturation `saturationValue` and full brightness, opaque.
engine::Color GetLightColor(const engine::Color& color, float saturationValue);
// `text` inside a rich-text colour tag: "<color=#RRGGBBAA>" + text + "</color>".
std::string ToColor(std::string_view text, const engine::Color& color);

}  // namespace brelmoss::ColorUtils
