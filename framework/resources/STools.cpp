#include "framework/resources/STools.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "framework/resources/Md5.h"

namespace TrellEngine {

std::string STools::ToUpTitle(const std::string& content) {
    if (content.empty()) return content;
    std::string out = content;
    const auto first = static_cast<unsigned char>(out[0]);
    // In UTF-8 a byte of 0x80 or above is part of a longer character, and changing it alone could
    // break the text.
    if (first < 0x80) out[0] = static_cast<char>(std::toupper(first));
    return out;
}

std::string STools::FindFileByName(const std::string& path, const std::string& name, bool recursive) {
    (void)recursive;  // subfolders are always searched
    std::error_code ec;
    // The error-code overloads make an unreadable folder end the search instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // stem() removes only the last extension, so "a.tar.gz" matches "a.tar" and not "a".
        if (it->is_regular_file(ec) && it->path().stem().string() == name) return it->path().string();
    }
    return {};
}

std::string STools::Md5File(const std::string& file) {
    const auto fail = [](const std::string& cause) {
        return std::runtime_error("md5file() fail, error:" + cause);
    };
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw fail("'" + file + "' is a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw fail("cannot open '" + file + "': " + std::strerror(errno));
    Md5 md5;
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        md5.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw fail("cannot read '" + file + "'");
    return md5.HexDigest();
}

}  // namespace TrellEngine
