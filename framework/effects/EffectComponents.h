#pragma once
// Registers the flip-book components with the component registry so templates can name them:
//   { "type": "EffectAnimation", "Jiange": 0.1, "animationType": "Once" }     // or "Loop", 0, 1
//   { "type": "SFrameAnimation", "JiangeTime": 0.5 }
//   { "type": "SpriteAnimation", "ResPath": "Effect/star", "DelayTime": 1, "JiangeTime": 0.25,
//     "count": 4 }
//   { "type": "KCreateEffect", "EffectPath": "effect/", "effectType": "Image" }  // or "rawImage"

namespace TrellEngine {

/// Idempotent; call before loading templates that use them.
void RegisterEffectComponents();

}  // namespace TrellEngine
