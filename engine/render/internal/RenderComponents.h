#pragma once
// The render components templates can name, with their fields:
//   "Camera":       orthographicSize, depth, clearFlags ("SolidColor" | "DepthOnly" | "Nothing"),
//                   background (colour), cullingMask (a number, or a list of layer names),
//                   viewport ([x, y, width, height] in screen fractions)
//   "Sprite":       picture (resource path), color, sortingOrder, flipX, flipY, pivot ([x, y])
//   "TextMesh":     text, fontSize, characterSize, color, anchor ("UpperLeft" ... "LowerRight"),
//                   lineSpacing, richText, sortingOrder, font (resource path)
//   "LineRenderer": points ([[x, y(, z)], ...]), width, endWidth, color (tint), startColor,
//                   endColor, useWorldSpace, sortingOrder

#include <optional>
#include <string>

#include "engine/render/TextLayout.h"

namespace Stage {

/// Registers the kinds above with the global component registry (idempotent).
void RegisterRenderComponents();

/// "UpperLeft" ... "LowerRight" as an anchor; nothing for another name.
std::optional<TextAnchor> ParseTextAnchor(const std::string& name);

}  // namespace Stage
