#pragma once
// BundleArchive: the files of one bundle file, read with libzip from bytes held in memory. A file
// that is not a bundle (not a zip archive, a wrong magic, a damaged directory, unsafe names) is
// refused with a reason; a damaged file inside is reported when it is read. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace Stage {

class BundleArchive {
public:
    /// Opens `bytes` as a bundle; null with the reason in `error` when they are not one.
    static std::unique_ptr<BundleArchive> Open(std::string bytes, std::string& error);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    /// The bundled files' names, in archive order.
    const std::vector<std::string>& Files() const { return _files; }
    /// One file's bytes; nothing with the reason in `error` when it is absent or damaged.
    std::optional<std::string> Read(const std::string& file, std::string& error) const;

private:
    BundleArchive() = default;

    std::string _bytes;  // libzip reads from here until the archive is closed
    struct zip* _zip = nullptr;
    std::vector<std::string> _files;
};

}  // namespace Stage
