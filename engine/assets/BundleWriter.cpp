/*
 * Builds a zip in memory, reads the finished bytes back and puts them on disk only if they differ
 * from what is there. BundleBytes sorts the entries, has AddEntries attach them, closes the
 * archive and copies the result out; WriteBundle compares that with the existing file and replaces
 * it through a temporary one. libzip reads the entries' bytes when the archive is closed, so they
 * must stay in place until then.
 */
#include "engine/assets/BundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/BundleFormat.h"

namespace Stage {
namespace {

constexpr zip_uint16_t kDosTime = 0;     // 00:00:00
// Packed as years since 1980, month and day: 0 << 9 | 1 << 5 | 1 is 33, or 0x21.
constexpr zip_uint16_t kDosDate = 0x21;  // 1980-01-01, the earliest a zip can say
constexpr zip_uint32_t kFileMode = 0100644u << 16;

// A file that cannot be opened gives an empty string, which never equals a built bundle because
// BundleBytes fails on empty output.
std::string ReadExisting(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds every entry to `archive`; the entries' bytes must stay alive until the archive is closed.
bool AddEntries(zip_t* archive, const std::vector<BundleEntry>& entries, std::string& error) {
    for (const BundleEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // zip_file_add takes the source over only on success, so a refused one is freed here. A
        // second entry of the same name is refused, as no overwrite flag is passed.
        if (index < 0) {
            if (source) zip_source_free(source);
            error = entry.name + ": " + zip_strerror(archive);
            return false;
        }
        const auto i = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, i, ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_dostime(archive, i, kDosTime, kDosDate, 0) != 0 ||
            zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, kFileMode) != 0) {
            error = entry.name + ": " + zip_strerror(archive);
            return false;
        }
    }
    const std::string magic(BundleFormat::Magic);
    if (zip_set_archive_comment(archive, magic.data(), static_cast<zip_uint16_t>(magic.size())) != 0) {
        error = zip_strerror(archive);
        return false;
    }
    return true;
}

}  // namespace

bool BundleBytes(std::vector<BundleEntry> entries, std::string& bytes, std::string& error) {
    std::sort(entries.begin(), entries.end(),
              [](const BundleEntry& a, const BundleEntry& b) { return a.name < b.name; });
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &zipError) : nullptr;
    if (!archive) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        if (target) zip_source_free(target);
        return false;
    }
    zip_error_fini(&zipError);
    // Closing or discarding the archive drops its hold on target; this extra one keeps the buffer
    // readable and is given back by zip_source_free on each path below.
    zip_source_keep(target);  // read back after the archive is closed
    if (!AddEntries(archive, entries, error)) {
        zip_discard(archive);
        zip_source_free(target);
        return false;
    }
    if (zip_close(archive) != 0) {
        error = zip_strerror(archive);
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        zip_source_free(target);
        return false;
    }
    zip_stat_t stat;
    bytes.clear();
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        bytes.resize(static_cast<std::size_t>(stat.size));
        const zip_int64_t got = zip_source_read(target, bytes.data(), stat.size);
        zip_source_close(target);
        // A short read clears bytes, so that empty means failure for every step of reading back.
        if (got != static_cast<zip_int64_t>(stat.size)) bytes.clear();
    }
    zip_source_free(target);
    if (bytes.empty()) error = "the written bundle could not be read back";
    return !bytes.empty();
}

bool WriteBundle(const std::filesystem::path& file, std::vector<BundleEntry> entries, std::string& error) {
    std::string bytes;
    if (!BundleBytes(std::move(entries), bytes, error)) return false;
    if (ReadExisting(file) == bytes) return true;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Placed beside the target so that the rename stays within one directory; the old bundle is
    // left as it is until then.
    const std::filesystem::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) error = "cannot write " + file.string() + ": " + ec.message();
    return !ec;
}

}  // namespace Stage
