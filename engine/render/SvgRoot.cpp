/*
 * Reads an SVG document's natural size from the text of its root tag and rewrites that tag so the
 * same content fills another pixel box, without drawing anything. ReadSvgRoot finds the tag,
 * splits it into attributes and records the size, the viewBox and the tag's offsets in an SvgRoot.
 * StretchedSvg and SvgWindow each compose new sizing attributes from that record and hand them to
 * WithRootSizing, which splices a rebuilt tag between the untouched text before and after it. The
 * offsets fit only the text they were read from, so a rewritten document has to be read again
 * before it is rewritten once more. Failure at any step comes back as null.
 */
#include "engine/render/SvgRoot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>

#include "engine/core/NumberText.h"

namespace Stage {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The attributes of a start tag (name to raw value); null when the tag is malformed.
std::optional<std::map<std::string, std::string, std::less<>>> Attributes(std::string_view tag) {
    std::map<std::string, std::string, std::less<>> out;
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        // A slash ends the scan, so a self-closing tag yields its attributes without it;
        // WithRootSizing has to look for the slash itself.
        if (i >= tag.size() || tag[i] == '>' || tag[i] == '/') break;
        const std::size_t nameStart = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '>') ++i;
        const std::string name(tag.substr(nameStart, i - nameStart));
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') return std::nullopt;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const char quote = tag[i++];
        const std::size_t close = tag.find(quote, i);
        if (close == std::string_view::npos) return std::nullopt;
        // The value stays raw, entities included, so it can be written back without escaping.
        // emplace keeps the first of two attributes with the same name.
        out.emplace(name, std::string(tag.substr(i, close - i)));
        i = close + 1;
    }
    return out;
}

/// A length in pixels at 96 per inch; null for units relative to something else (%, em).
std::optional<float> Pixels(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    float value = 0;
    const std::size_t length = NumberText::Read(text, value);
    // Zero and negative lengths are refused here, so the sizes can serve as divisors when aspects
    // are compared.
    if (length == 0 || !std::isfinite(value) || value <= 0) return std::nullopt;
    const std::string_view unit = text.substr(length);
    static const std::map<std::string_view, float> perUnit = {
        {"", 1.0f},    {"px", 1.0f},          {"pt", 96.0f / 72.0f},
        {"pc", 16.0f}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f},
        {"in", 96.0f}};
    // The unit must follow the number directly and in lower case: "12pt" gives 12 × 96 / 72 = 16
    // pixels, while "12 pt" and "50%" find no entry and give null.
    const auto found = perUnit.find(unit);
    if (found == perUnit.end()) return std::nullopt;
    return value * found->second;
}

/// Sets the box only when it is a usable one.
bool ReadViewBox(const std::string& text, SvgRoot& root) {
    float v[4];
    const char* p = text.c_str();
    for (float& f : v) {
        while (*p != '\0' && (IsSpace(*p) || *p == ',')) ++p;
        char* end = nullptr;
        f = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    // strtof also accepts "inf" and "nan", hence the finite test. The root is written only after
    // all four numbers pass, so a rejected box leaves viewWidth and viewHeight at 0, which
    // ReadSvgRoot takes as no fallback size.
    if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]) || !std::isfinite(v[3]) ||
        v[2] <= 0 || v[3] <= 0)
        return false;
    root.viewX = v[0], root.viewY = v[1], root.viewWidth = v[2], root.viewHeight = v[3];
    return true;
}

/// The document with its root's sizing attributes (those named in `replaced`) given up for
/// `sizing`; null when the root's tag cannot be read again.
std::optional<std::string> WithRootSizing(std::string_view text, const SvgRoot& root,
                                          std::initializer_list<std::string_view> replaced,
                                          const std::string& sizing) {
    // The slice runs from just past "<svg" to just before '>', the same one ReadSvgRoot parsed.
    // For "<svg a='1'>" at offset 0, tagEnd is 11 and the slice is 11 - 1 - 0 - 4 = 6 characters
    // long.
    const auto attributes = Attributes(text.substr(root.tagBegin + 4, root.tagEnd - 1 - root.tagBegin - 4));
    if (!attributes) return std::nullopt;
    std::string tag = "<svg";
    for (const auto& [name, value] : *attributes) {
        if (std::find(replaced.begin(), replaced.end(), name) != replaced.end()) continue;
        // A value holding a double quote must have been enclosed in single ones, so it cannot
        // contain a single quote and is enclosed in them again.
        const char quote = value.find('"') == std::string::npos ? '"' : '\'';
        tag += " " + name + "=" + quote + value + quote;
    }
    tag += sizing;
    // tagEnd lies one past '>', so a closing slash sits two before it. Losing it would leave the
    // root element open.
    const bool selfClosing = root.tagEnd >= 2 && text[root.tagEnd - 2] == '/';
    tag += selfClosing ? "/>" : ">";
    std::string out(text.substr(0, root.tagBegin));
    out += tag;
    out += text.substr(root.tagEnd);
    return out;
}

// With "none" the viewBox is scaled separately in each direction to fill the pixels. Without it, a
// box of another shape would be fitted inside with its own aspect kept.
std::string Size(int width, int height) {
    return " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
}

}  // namespace

std::optional<SvgRoot> ReadSvgRoot(std::string_view text) {
    std::size_t begin = 0;
    while ((begin = text.find("<svg", begin)) != std::string_view::npos) {
        const std::size_t after = begin + 4;
        // The character after "<svg" must end the name, so a longer element name that merely
        // starts with it is passed over.
        if (after < text.size() && (IsSpace(text[after]) || text[after] == '>')) break;
        begin = after;
    }
    if (begin == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('>', begin);
    if (close == std::string_view::npos) return std::nullopt;
    const auto attributes = Attributes(text.substr(begin + 4, close - begin - 4));
    if (!attributes) return std::nullopt;

    SvgRoot root;
    root.tagBegin = begin;
    root.tagEnd = close + 1;
    // The viewBox has to be read before the lengths below, which fall back on its width and
    // height.
    if (const auto box = attributes->find("viewBox"); box != attributes->end())
        root.hasViewBox = ReadViewBox(box->second, root);
    if (const auto keep = attributes->find("preserveAspectRatio"); keep != attributes->end())
        root.stretches = keep->second.find("none") != std::string::npos;
    // The fallback serves only a missing attribute, and each side on its own. With viewBox "0 0 24
    // 24" and no width or height the size is 24 × 24; with width "100%" the result is null despite
    // the box.
    const auto length = [&](const char* name, float fallback) -> std::optional<float> {
        const auto found = attributes->find(name);
        if (found == attributes->end()) return fallback > 0 ? std::optional<float>(fallback) : std::nullopt;
        return Pixels(found->second);
    };
    const auto width = length("width", root.viewWidth);
    const auto height = length("height", root.viewHeight);
    if (!width || !height) return std::nullopt;
    root.width = *width;
    root.height = *height;
    return root;
}

std::optional<std::string> StretchedSvg(std::string_view text, const SvgRoot& root, int width, int height) {
    // The shapes match when the aspects differ by at most a thousandth: a 100 × 50 box in a 200 ×
    // 100 picture compares 2 with 2. The division is reached only with a viewBox, whose sides
    // ReadViewBox has checked to be positive.
    const bool sameShape =
        !root.hasViewBox || std::fabs(root.viewWidth / root.viewHeight - root.width / root.height) <=
                                1e-3f * root.width / root.height;
    if (!sameShape && !root.stretches) return std::nullopt;
    std::string sizing = Size(width, height);
    // Without a viewBox the content is laid out in natural pixels.
    if (!root.hasViewBox)
        sizing +=
            " viewBox=\"0 0 " + NumberText::Write(root.width) + " " + NumberText::Write(root.height) + "\"";
    // The viewBox is not among the replaced names, so a root that has a usable one keeps it and
    // its content units.
    return WithRootSizing(text, root, {"width", "height", "preserveAspectRatio"}, sizing);
}

// Replaces the viewBox too, so only the given box is mapped onto the pixels. For a 100 × 200
// picture without a viewBox, shown at 400 × 800, the box (0, 50) of 100 × 50 drawn at 400 × 200
// gives rows 200 to 399 of the large raster.
std::optional<std::string> SvgWindow(std::string_view text, const SvgRoot& root, float x, float y,
                                     float boxWidth, float boxHeight, int width, int height) {
    const std::string box = NumberText::Write(x) + " " + NumberText::Write(y) + " " +
                            NumberText::Write(boxWidth) + " " + NumberText::Write(boxHeight);
    return WithRootSizing(text, root, {"width", "height", "preserveAspectRatio", "viewBox"},
                          Size(width, height) + " viewBox=\"" + box + "\"");
}

}  // namespace Stage
