#pragma once
// HouseAdFiles: the names and the disk of the house ads. A slot id comes from the host and
// becomes part of a local file name and of an address, so it is taken only as a plain name.
// Every file the house ads write ends in the house-ad video suffix ("_video.mp4", or
// "_video.mp4.part" while it is written), so nothing they do can name another file of the
// data folder (the player's profile lives there too). Main thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace TrellEngine {

class HouseAdFiles {
public:
    static constexpr std::size_t MaxIdBytes = 64;
    static constexpr const char* VideoSuffix = "_video.mp4";
    static constexpr const char* PartSuffix = ".part";

    /// Why `id` cannot be a slot (a control or NUL byte, a path separator, "." or "..", longer
    /// than MaxIdBytes); empty when it can. The empty id is a slot at the folder's top.
    static std::string WhyNotSlotId(const std::string& id);
    /// The local file name of a slot's video: id + "_video.mp4".
    static std::string VideoName(const std::string& slot);
    /// The slot whose video (or unfinished part) `fileName` is; none for any other file.
    static std::optional<std::string> SlotOfFile(const std::string& fileName);
    /// Bytes of the house-ad files in `folder`, the file `except` left out.
    static std::uint64_t FolderBytes(const std::filesystem::path& folder,
                                     const std::filesystem::path& except);
    /// Removes the unfinished parts in `folder` and the videos of slots not in `slots`;
    /// nothing else is touched.
    static void RemoveUnlisted(const std::filesystem::path& folder, const std::vector<std::string>& slots);
};

}  // namespace TrellEngine
