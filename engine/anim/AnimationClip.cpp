/*
 * Builds animation clips from JSON text and finds the pictures their curves name. FromJson checks
 * the clip as a whole and hands each curve to ParseCurve, which hands each key to ParseKey; a
 * ClipError thrown at any depth gains its curve and key on the way up and becomes FromJson's error
 * text. Picture keys are stored as indexes into the curve's list of names, so they go through the
 * same float curve as other values. PictureAt reverses that step at play time and loads a picture
 * only when it is first asked for.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/Picture.h"

namespace Stage {
namespace {

using Json = nlohmann::json;

// Parse failures travel as this and end up as the loader's error text.
struct ClipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Built once on first use. The keys are views of string literals, so they stay valid for the whole
// run. "alpha" and "color.a" lead to the same property, which also makes them count as duplicates
// in FromJson.
const std::map<std::string_view, AnimatedProperty>& PropertyNames() {
    static const std::map<std::string_view, AnimatedProperty> names = {
        {"localPosition.x", AnimatedProperty::LocalPositionX},
        {"localPosition.y", AnimatedProperty::LocalPositionY},
        {"localPosition.z", AnimatedProperty::LocalPositionZ},
        {"localScale.x", AnimatedProperty::LocalScaleX},
        {"localScale.y", AnimatedProperty::LocalScaleY},
        {"localScale.z", AnimatedProperty::LocalScaleZ},
        {"rotation.z", AnimatedProperty::RotationZ},
        {"color.r", AnimatedProperty::ColorR},
        {"color.g", AnimatedProperty::ColorG},
        {"color.b", AnimatedProperty::ColorB},
        {"color.a", AnimatedProperty::ColorA},
        {"alpha", AnimatedProperty::ColorA},
        {"active", AnimatedProperty::Active},
        {"picture", AnimatedProperty::Picture},
    };
    return names;
}

// A value that is not a string and an unknown name both fall through to the one throw, which
// quotes the value as it stood in the JSON.
Interpolation ParseInterpolation(const Json& value) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (name == "linear") return Interpolation::Linear;
        if (name == "constant") return Interpolation::Constant;
        if (name == "smooth") return Interpolation::Smooth;
    }
    throw ClipError("interpolation must be \"linear\", \"constant\" or \"smooth\", not " + value.dump());
}

float Number(const Json& value, const char* what) {
    if (!value.is_number()) throw ClipError(std::string(what) + " must be a number, not " + value.dump());
    const float f = value.get<float>();
    // A JSON number can be valid and still too large for a float: 1e300 turns into infinity in the
    // conversion and is refused here, before it can reach a curve.
    if (!std::isfinite(f)) throw ClipError(std::string(what) + " must be finite");
    return f;
}

float Time(const Json& value) {
    const float t = Number(value, "time");
    if (t < 0) throw ClipError("time must not be negative");
    return t;
}

// The value of a key: numbers everywhere; booleans too for active curves; picture curves take
// the picture's name and store its index.
float KeyValue(const Json& value, AnimatedProperty property, std::vector<std::string>& pictures) {
    // Picture is handled first because its keys hold text, which Number would refuse.
    if (property == AnimatedProperty::Picture) {
        if (!value.is_string() || value.get<std::string>().empty())
            throw ClipError("a picture key names a picture by resource path, not " + value.dump());
        // The name is appended and its position becomes the key's value: the third picture key of
        // a curve adds entry 2 and yields 2.0. A name used by two keys gets two entries, so key
        // order and list order stay the same.
        pictures.push_back(value.get<std::string>());
        return static_cast<float>(pictures.size() - 1);
    }
    // Only booleans are converted here; an active key written as a number passes through Number
    // unchanged.
    if (property == AnimatedProperty::Active && value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
    return Number(value, "value");
}

Keyframe ParseKey(const Json& key, AnimatedProperty property, Interpolation fallback,
                  std::vector<std::string>& pictures) {
    Keyframe k;
    // The curve's interpolation is set first, so the short array form inherits it and the object
    // form overrides it only when it names its own.
    k.interpolation = fallback;
    if (key.is_array()) {
        if (key.size() != 2) throw ClipError("a key array is [time, value]");
        k.time = Time(key[0]);
        k.value = KeyValue(key[1], property, pictures);
    } else if (key.is_object()) {
        if (!key.contains("time")) throw ClipError("a key needs a time");
        k.time = Time(key["time"]);
        // A picture key in object form carries its name under "picture"; "value" is not looked at
        // for such a curve.
        const char* valueKey = property == AnimatedProperty::Picture ? "picture" : "value";
        if (!key.contains(valueKey)) throw ClipError(std::string("a key needs a ") + valueKey);
        k.value = KeyValue(key[valueKey], property, pictures);
        if (key.contains("interpolation")) k.interpolation = ParseInterpolation(key["interpolation"]);
        // Tangents are optional, and one that is left out keeps the Keyframe default.
        if (key.contains("inTangent")) k.inTangent = Number(key["inTangent"], "inTangent");
        if (key.contains("outTangent")) k.outTangent = Number(key["outTangent"], "outTangent");
    } else {
        throw ClipError("a key is [time, value] or an object, not " + key.dump());
    }
    // Steps cannot be blended: an active flag or a picture changes exactly at its key.
    if (property == AnimatedProperty::Active || property == AnimatedProperty::Picture)
        k.interpolation = Interpolation::Constant;
    return k;
}

ClipCurve ParseCurve(const Json& curve) {
    if (!curve.is_object()) throw ClipError("a curve must be an object");
    // Without a path the curve keeps an empty one; a path of another type than string is an error,
    // not ignored.
    ClipCurve out;
    if (curve.contains("path")) {
        if (!curve["path"].is_string()) throw ClipError("path must be a string");
        out.path = curve["path"].get<std::string>();
    }
    if (!curve.contains("property") || !curve["property"].is_string())
        throw ClipError("a curve needs a property");
    const std::string name = curve["property"].get<std::string>();
    const std::optional<AnimatedProperty> property = AnimationClip::ParseProperty(name);
    if (!property) throw ClipError("unknown property \"" + name + "\"");
    out.property = *property;
    // Read before the keys because each ParseKey call needs it as its default; linear applies when
    // the curve names none.
    const Interpolation fallback =
        curve.contains("interpolation") ? ParseInterpolation(curve["interpolation"]) : Interpolation::Linear;
    // An empty key list is refused, so a parsed curve has at least one key to evaluate and to take
    // a last time from.
    if (!curve.contains("keys") || !curve["keys"].is_array() || curve["keys"].empty())
        throw ClipError("curve \"" + out.path + "\" " + name + " has no keys");
    std::vector<Keyframe> keys;
    std::size_t index = 0;
    for (const Json& key : curve["keys"]) {
        // Rethrown with the curve's path, the property as written and the zero-based key number,
        // since ParseKey knows none of these. A bad second key is reported as "key 1".
        try {
            keys.push_back(ParseKey(key, out.property, fallback, out.pictures));
        } catch (const ClipError& e) {
            throw ClipError("curve \"" + out.path + "\" " + name + ", key " + std::to_string(index) + ": " +
                            e.what());
        }
        ++index;
    }
    out.curve = AnimationCurve(std::move(keys));
    return out;
}

}  // namespace

std::optional<AnimatedProperty> AnimationClip::ParseProperty(std::string_view name) {
    const auto it = PropertyNames().find(name);
    if (it == PropertyNames().end()) return std::nullopt;
    return it->second;
}

AnimationClip::AnimationClip(std::string resourcePath, float length, bool loop, std::vector<ClipCurve> curves)
    : Asset(std::move(resourcePath), AssetKind::Clip),
      _length(length),
      _loop(loop),
      _curves(std::move(curves)) {
    // One slot list per curve and one slot per picture name, so PictureAt can use the same two
    // indexes in _pictures as in _curves. Curves without pictures get an empty list.
    _pictures.resize(_curves.size());
    for (std::size_t i = 0; i < _curves.size(); ++i) _pictures[i].resize(_curves[i].pictures.size());
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& resourcePath, std::string_view text,
                                                       std::string& error) {
    // Clears text left from an earlier call, so after a success the caller finds an empty error.
    error.clear();
    // Parsing with exceptions off marks bad text as discarded, so broken syntax is reported
    // without a throw; later throws concern only the content.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    try {
        if (!json.is_object()) throw ClipError("a clip must be a JSON object");
        bool loop = false;
        if (json.contains("loop")) {
            if (!json["loop"].is_boolean()) throw ClipError("loop must be true or false");
            loop = json["loop"].get<bool>();
        }
        if (!json.contains("curves") || !json["curves"].is_array())
            throw ClipError("a clip needs a curves list");
        std::vector<ClipCurve> curves;
        // A path and property pair may occur once, as two curves would otherwise drive the same
        // value. The same property on two different paths is fine.
        std::set<std::pair<std::string, AnimatedProperty>> seen;
        float lastKey = 0;
        for (const Json& curve : json["curves"]) {
            ClipCurve parsed = ParseCurve(curve);
            if (!seen.emplace(parsed.path, parsed.property).second)
                throw ClipError("curve \"" + parsed.path + "\" " + curve["property"].get<std::string>() +
                                " appears twice");
            lastKey = std::max(lastKey, parsed.curve.LastKeyTime());
            curves.push_back(std::move(parsed));
        }
        // The last key over all curves sets the length unless the clip gives one: keys ending at
        // 0.5 and 1.5 make a length of 1.5. A given length replaces it even when shorter, and an
        // empty curves list without a length gives 0.
        float length = lastKey;
        if (json.contains("length")) {
            length = Number(json["length"], "length");
            if (length < 0) throw ClipError("length must not be negative");
        }
        return std::shared_ptr<AnimationClip>(
            new AnimationClip(resourcePath, length, loop, std::move(curves)));
    } catch (const ClipError& e) {
        error = e.what();
        return nullptr;
    }
}

void AnimationClip::InstallLoader(ResourceStore& store) {
    store.RegisterLoader(AssetKind::Clip,
                         [](const std::filesystem::path& file, const std::string& resourcePath) -> AssetPtr {
                             const std::optional<std::string> text = ResourceStore::ReadFile(file);
                             // An unreadable file gives null without a message from here; only
                             // text that was read but refused is logged, with the parse error.
                             if (!text) return nullptr;
                             std::string error;
                             auto clip = FromJson(resourcePath, *text, error);
                             if (!clip) Console::Error("Animation clip " + file.string() + ": " + error);
                             return clip;
                         });
}

std::shared_ptr<Picture> AnimationClip::PictureAt(std::size_t curveIndex, float time) const {
    // A curve index out of range and a curve without pictures both give null, so the caller need
    // not check the kind of curve first.
    if (curveIndex >= _curves.size()) return nullptr;
    const ClipCurve& curve = _curves[curveIndex];
    if (curve.pictures.empty()) return nullptr;
    // The curve's value is an index held as a float. Clamping to 0 through size - 1 comes before
    // the cast, so with three pictures the result stays within 0 to 2 and both arrays below can be
    // indexed directly.
    const auto index = static_cast<std::size_t>(
        std::clamp(curve.curve.Evaluate(time), 0.0f, static_cast<float>(curve.pictures.size() - 1)));
    PictureSlot& slot = _pictures[curveIndex][index];
    // Marked as resolved before the load, so a missing picture is looked up and warned about once,
    // not at every evaluation; later calls return the stored null.
    if (!slot.resolved) {
        slot.resolved = true;
        // Clips can be asked without a running engine; the load is then skipped and the picture
        // counts as missing.
        if (Engine::Exists())
            slot.picture = Engine::Current().Resources().Load<Picture>(curve.pictures[index]);
        if (!slot.picture)
            Console::Warning("Animation clip " + ResourcePath() + ": no picture '" + curve.pictures[index] +
                             "' in the resource store");
    }
    return slot.picture;
}

}  // namespace Stage
