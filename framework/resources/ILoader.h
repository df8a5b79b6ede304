#pragma once
// ILoader: what a loader of bundle assets offers, in slot order: its debug listing and a load by
// asset name; disposal is its destructor's or Dispose's business.

#include <string>

#include "engine/assets/Asset.h"

namespace TrellEngine {

class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void Debugger() = 0;
    virtual Stage::AssetPtr LoadAsset(const std::string& resName) = 0;
    virtual void Dispose() = 0;
};

}  // namespace TrellEngine
