#pragma once
// Where SResources finds assets.

namespace TrellEngine {

enum class LoadMode {
    Resources = 0,    // the engine's built-in resource store
    Assetbundle = 1,  // asset bundles
};

}  // namespace TrellEngine
