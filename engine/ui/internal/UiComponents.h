#pragma once
// Registers the UI components with the component registry, with field loaders, so templates can
// build screens. Registering twice changes nothing. A node's UI rectangle is its "UiRect"
// component (it replaces the plain transform; the node's "transform" position, if any, is kept).
// Every field is optional; enum names are listed, anything else is logged and ignored.
//
//   UiRect: anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition ([x, y])
//   Canvas: renderMode (overlay | camera), camera (path), planeDistance, sortingOrder, scaleFactor
//   CanvasScaler: scaleMode (constantPixelSize | scaleWithScreenSize), scaleFactor,
//     referenceResolution, matchMode (matchWidthOrHeight | expand | shrink), match,
//     referencePixelsPerUnit
//   GraphicRaycaster: ignoreReversedGraphics        RectClip: (none)
//   graphics (Image, RawImage, Text): color, raycastTarget, and
//     Image: picture (resource path), imageType (simple | filled), fillMethod (horizontal |
//       vertical), fillOrigin (left | right | bottom | top), fillAmount, preserveAspect
//     RawImage: picture, uvRect ([x, y, width, height])
//     Text: text, font, fontSize, alignment (UpperLeft ... LowerRight), wrap, richText, lineSpacing
//   Shadow, Outline: effectColor, effectDistance, useGraphicAlpha
//   selectables (Button, Toggle, Slider, Scrollbar, InputField): interactable, transition (none |
//     colorTint | pictureSwap), targetGraphic (path), normalColor, highlightedColor, pressedColor,
//     selectedColor, disabledColor, colorMultiplier, fadeDuration, highlightedPicture,
//     pressedPicture, selectedPicture, disabledPicture, and
//     Toggle: isOn, group (path), graphic (path), toggleFade      ToggleGroup: allowSwitchOff
//     Slider: minValue, maxValue, wholeNumbers, value, direction (leftToRight | rightToLeft |
//       bottomToTop | topToBottom), fillRect (path), handleRect (path)
//     Scrollbar: value, size, numberOfSteps, direction, handleRect (path)
//     InputField: text, characterLimit, contentType (standard | integerNumber | decimalNumber),
//       caretBlinkRate, textComponent (path), placeholder (path)
//   ScrollRect: content, viewport, horizontalScrollbar, verticalScrollbar (paths), horizontal,
//     vertical, movementType (unrestricted | elastic | clamped), elasticity, inertia,
//     decelerationRate, scrollSensitivity
//   EventSystem: pixelDragThreshold, sendNavigationEvents
//   StandaloneInputModule, EventTrigger: (none)

namespace Stage {

class ComponentRegistry;

void RegisterUiComponents();
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Stage
