#pragma once
// STools: small text and file utilities.

#include <string>

namespace TrellEngine {

class STools {
public:
    /// The first character in upper case, the rest unchanged; empty stays empty. Letters outside
    /// ASCII are left as they are.
    static std::string ToUpTitle(const std::string& content);
    /// The full path of the first file under `path` (all subfolders, whatever `recursive` says)
    /// whose name without extension is `name` (exact), in the file system's order; empty when
    /// none is, or when the folder cannot be read.
    static std::string FindFileByName(const std::string& path, const std::string& name, bool recursive);
    /// The MD5 digest of the file as 32 lower-case hex digits. Throws std::runtime_error with
    /// "md5file() fail, error:" followed by the cause when the file cannot be read.
    static std::string Md5File(const std::string& file);
};

}  // namespace TrellEngine
