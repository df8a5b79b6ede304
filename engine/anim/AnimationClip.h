#pragma once
// AnimationClip: a keyframed animation asset read from a JSON `.clip` file of the resource store,
// played by an Animator. Clips are shared through the store and never change after loading.
//
// Format (one JSON object):
//   {
//     "length": 1.2,   // seconds; optional, defaults to the latest key time
//     "loop": true,    // optional; false (the default) plays once and holds the last frame
//     "curves": [
//       { "path": "Body/Head",              // object below the animator's, by child names;
//                                           //   "" (or absent) is the animator's own object
//         "property": "localPosition.y",
//         "interpolation": "smooth",        // default for this curve's keys: linear (default),
//                                           //   constant or smooth
//         "keys": [ [0, 0], [0.6, 12],      // [time, value] ...
//                   { "time": 1.2, "value": 0, "interpolation": "linear",
//                     "inTangent": 0, "outTangent": 0 } ] },   // ... or a key object
//       { "property": "active", "keys": [[0, true], [0.5, false]] },
//       { "path": "Image", "property": "picture",
//         "keys": [[0, "Role/role_0_a"], { "time": 0.2, "picture": "Role/role_0_b" }] }
//     ]
//   }
// Properties: localPosition.x/y/z, localScale.x/y/z, rotation.z (degrees), color.r/g/b/a and
// alpha (the colour of the object's Tintable; alpha is color.a), active (a step: non-zero or true
// is active) and picture (a step through pictures named by resource path, set on the object's
// PictureHolder). A smooth key's tangents are slopes in value per second; a smooth key without
// them gets automatic ones (see AnimationCurve). The same path and property may appear only once.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Asset.h"

namespace Stage {

class Picture;
class ResourceStore;

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    RotationZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,
    Picture,
};

/// One animated property of one object of the animated tree.
struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    /// For Picture curves the value is the index into `pictures`.
    AnimationCurve curve;
    std::vector<std::string> pictures;
};

class AnimationClip : public Asset {
public:
    /// Parses a clip; null, with the reason in `error`, for text that is not a valid clip.
    static std::shared_ptr<AnimationClip> FromJson(const std::string& resourcePath, std::string_view text,
                                                   std::string& error);
    /// Registers the loader for .clip files with a resource store.
    static void InstallLoader(ResourceStore& store);

    /// The property named as in the format ("localScale.x", "alpha", ...), or nothing.
    static std::optional<AnimatedProperty> ParseProperty(std::string_view name);

    float Length() const { return _length; }
    bool Loop() const { return _loop; }
    const std::vector<ClipCurve>& Curves() const { return _curves; }

    /// The picture of a Picture curve at `time`, loaded from the engine's resource store on first
    /// use; null (logged once) when the store has no such picture.
    std::shared_ptr<Picture> PictureAt(std::size_t curveIndex, float time) const;

private:
    AnimationClip(std::string resourcePath, float length, bool loop, std::vector<ClipCurve> curves);

    float _length = 0;
    bool _loop = false;
    std::vector<ClipCurve> _curves;
    struct PictureSlot {
        bool resolved = false;
        std::shared_ptr<Picture> picture;
    };
    mutable std::vector<std::vector<PictureSlot>> _pictures;  // per curve, per picture name
};

}  // namespace Stage
