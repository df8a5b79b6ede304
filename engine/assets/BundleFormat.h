#pragma once
// The bundle file format shared by the reader and the bundle builder: a zip archive whose comment
// is the magic text, holding the bundled files under their resource paths with extension
// ("UI/UIMenu/UiMenuPanel.tpl"). A manifest bundle holds the one file "AssetBundleManifest.manifest".

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Stage::BundleFormat {

inline constexpr std::string_view Magic = "LumbraBundle 1";
inline constexpr std::string_view AssetSuffix = ".ld";   // asset bundles
inline constexpr std::string_view SceneSuffix = ".u3d";  // scene bundles
inline constexpr std::string_view ManifestFile = "AssetBundleManifest.manifest";
/// No bundled file may unpack larger than this (a damaged or hostile size field).
inline constexpr std::uint64_t MaxFileSize = 256ull << 20;

/// A name inside a bundle: "/"-separated segments, none empty, "." or "..", no "\\" or NUL. Names
/// are looked up, never opened as paths, but anything else marks a file no builder of ours wrote.
inline bool IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::size_t begin = 0;
    while (begin <= name.size()) {
        std::size_t end = name.find('/', begin);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view segment = name.substr(begin, end - begin);
        if (segment.empty() || segment == "." || segment == "..") return false;
        begin = end + 1;
    }
    return true;
}

/// A bundle's file name (a manifest lists bundles and dependencies by it): one safe segment of at
/// most 255 bytes, so it always names a file inside the bundles folder.
inline bool IsPlainBundleName(std::string_view name) {
    return name.size() <= 255 && name.find('/') == std::string_view::npos && IsSafeEntryName(name);
}

}  // namespace Stage::BundleFormat
