#pragma once
// KCreateEffect: an asset-building tool. It reads the source folders of the resource store (one
// sub-folder of pictures per effect under `EffectPath`) and builds, below its object, one group
// "effect_<name>" per effect with one frame object per picture, ready for EffectAnimation. The
// folders exist only where the assets are built (the assets folder of a source tree), so it is
// run from tools or tests, never by the game. Main thread only.

#include <string>

#include "engine/core/Component.h"

namespace Stage {
class SceneObject;
}

namespace TrellEngine {

class KCreateEffect : public Stage::Component {
public:
    /// `Image`: frames are UI images with sprites; `rawImage`: raw images with textures.
    enum class EffectType { Image = 0, rawImage = 1 };

    /// Folder under the store's root holding one sub-folder per effect.
    std::string EffectPath = "effect/";
    EffectType effectType = EffectType::Image;

    /// Replaces the children of this object with the frame tree of every effect.
    void CreateEffect();

    /// The same for any object: destroys its children (at the end of the frame) and builds the
    /// tree from <assets folder>/Resources/<effectPath>, frames in file-path order. Files right in
    /// that folder (belonging to no effect) and ".meta" files are skipped; a frame whose picture
    /// the store cannot load stays empty and is logged.
    static void CreateEffect(Stage::SceneObject* root, const std::string& effectPath, EffectType effectType);
};

}  // namespace TrellEngine
