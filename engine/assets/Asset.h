#pragma once
// Asset: something loaded from the resource store (a template, a text, later pictures, clips and
// so on). Assets are shared: the store keeps what it loaded, users hold shared pointers.

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Stage {

enum class AssetKind {
    Template,  // .tpl
    Scene,     // .scene
    Clip,      // .clip (animation)
    Picture,   // .svg, .png (sprites and textures)
    Audio,     // .ogg, .wav
    Text,      // .txt, .csv, .json
    Video,     // .mp4
    Font,      // .ttf
    Shader,    // .shader
    Material,  // .mat
    Mesh,      // .mesh
    Manifest,  // .manifest (the list of a bundle build's bundles)
};

class Asset : public Object {
public:
    Asset(std::string resourcePath, AssetKind kind);
    /// Slash-separated path inside the store, without extension ("AudioClip/coin").
    const std::string& ResourcePath() const { return _resourcePath; }
    AssetKind Kind() const { return _kind; }

    /// For the bundle it came from being unloaded with its objects: handles to it go empty and
    /// its content is dropped; whoever still holds it holds an empty asset.
    void UnloadContent() {
        MarkDead();
        ReleaseContent();
    }
    bool IsUnloaded() const { return LivenessToken()->object == nullptr; }

protected:
    /// Drops what the asset holds; kinds with sizeable content override it.
    virtual void ReleaseContent() {}

private:
    std::string _resourcePath;
    AssetKind _kind;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace Stage
