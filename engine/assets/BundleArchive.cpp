/*
 * Turns the bytes of a bundle file into a list of checked names and unpacks single files on
 * request through libzip. Open refuses the whole bundle unless its container, magic comment and
 * entry names pass, so Read only has to check the file it is asked for. Both work on one libzip
 * handle, which reads from the byte buffer the archive owns.
 */
#include "engine/assets/BundleArchive.h"

#include <zip.h>

#include <algorithm>

#include "engine/assets/BundleFormat.h"

namespace Stage {
namespace {

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

std::unique_ptr<BundleArchive> BundleArchive::Open(std::string bytes, std::string& error) {
    std::unique_ptr<BundleArchive> archive(new BundleArchive());
    // Moved into its final place first: libzip keeps the pointer taken below and does not copy the
    // bytes.
    archive->_bytes = std::move(bytes);
    if (archive->_bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_buffer_create(archive->_bytes.data(), archive->_bytes.size(), 0, &zipError);
    if (!source) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    // On success the handle takes over the source; on failure the source stays ours, so only that
    // branch frees it.
    archive->_zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive->_zip) {
        error = "not a bundle (" + ZipErrorText(zip_error_code_zip(&zipError)) + ")";
        zip_error_fini(&zipError);
        zip_source_free(source);
        return nullptr;
    }
    zip_error_fini(&zipError);
    // From here on an early return drops the archive, and its destructor closes the handle.
    int commentLength = 0;
    const char* comment = zip_get_archive_comment(archive->_zip, &commentLength, ZIP_FL_ENC_RAW);
    if (!comment ||
        std::string_view(comment, static_cast<std::size_t>(commentLength)) != BundleFormat::Magic) {
        error = "not a bundle (wrong magic)";
        return nullptr;
    }
    const zip_int64_t count = zip_get_num_entries(archive->_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive->_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        // Folder entries are refused too: "UI/" splits into "UI" and an empty segment.
        if (!name || !BundleFormat::IsSafeEntryName(name)) {
            error = "damaged bundle (a file name is missing or unsafe)";
            return nullptr;
        }
        archive->_files.emplace_back(name);
    }
    return archive;
}

BundleArchive::~BundleArchive() {
    if (_zip) zip_discard(_zip);
}

std::optional<std::string> BundleArchive::Read(const std::string& file, std::string& error) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(_zip, file.c_str(), ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = "no file " + file;
        return std::nullopt;
    }
    // Checked before a buffer of the claimed size is allocated.
    if (stat.size > BundleFormat::MaxFileSize) {
        error = "damaged bundle (" + file + " claims " + std::to_string(stat.size) + " bytes)";
        return std::nullopt;
    }
    zip_file_t* opened = zip_fopen_index(_zip, stat.index, 0);
    if (!opened) {
        error = "damaged bundle (" + file + ": " + zip_strerror(_zip) + ")";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_uint64_t done = 0;
    while (done < stat.size) {
        const zip_int64_t got = zip_fread(opened, bytes.data() + done, stat.size - done);
        if (got <= 0) break;
        done += static_cast<zip_uint64_t>(got);
    }
    // Reading one byte more must find the end, or the size field lied.
    char extra = 0;
    // With 10 bytes claimed, a file of 12 fills the buffer and yields one more (past is 1); one
    // that ends after 7 leaves done at 7 and past at -1. Both are refused.
    const zip_int64_t past = done == stat.size ? zip_fread(opened, &extra, 1) : -1;
    // Copied before the close, because the text belongs to the opened file.
    const std::string fileError = zip_file_strerror(opened);
    zip_fclose(opened);
    if (done != stat.size || past != 0) {
        error = "damaged bundle (" + file + ": " + fileError + ")";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace Stage
