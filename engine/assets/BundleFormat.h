#pragma once
// The bundle file format shared by the reader and the bundle builder: a zip archive whose comment
// is the magic text, holding the bundled files under their resource paths with extension
// ("UI/UIMenu/UiMenuPanel.tpl"). A manifest bundle holds the one file "AssetBundleManifest.manifest".

#include <cstdint>
#include <string_view>

namespace Stage::BundleFormat {

inline constexpr std::string_view Magic = "LumbraBundle 1";
inline constexpr std::string_view AssetSuffix = ".ld";   // asset bundles
inline constexpr std::string_view SceneSuffix = ".u3d";  // scene bundles
inline constexpr std::string_view ManifestFile = "AssetBundleManifest.manifest";
/// No bundled file may unpack larger than this (a damaged or hostile size field).
inline constexpr std::uint64_t MaxFileSize = 256ull << 20;

}  // namespace Stage::BundleFormat
