#pragma once
// BundleWriter: writes a bundle file (see BundleFormat.h) from named files. The same files give
// the same bytes: names in order, fixed times and attributes, one compression level. Used by the
// bundle builder and by tests that need bundles of their own.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Stage {

struct BundleEntry {
    std::string name;  // "UI/UIMenu/UiMenuPanel.tpl"
    std::string bytes;
};

/// Writes `entries` (sorted by name here) as the bundle `file`. An existing file with the same
/// bytes is left untouched, so build tools see nothing changed. False with `error` on failure.
bool WriteBundle(const std::filesystem::path& file, std::vector<BundleEntry> entries, std::string& error);

/// The bundle bytes `WriteBundle` would write.
bool BundleBytes(std::vector<BundleEntry> entries, std::string& bytes, std::string& error);

}  // namespace Stage
