#pragma once
// CSVHelper: reads the translation file, a plain comma-separated text without quoting, into a
// table from key (the first field) to the whole row (key included at position 0).

#include <map>
#include <string>
#include <vector>

namespace TrellEngine {

using CsvTable = std::map<std::string, std::vector<std::string>>;

class CSVHelper {
public:
    /// The table of the text asset at `path` in the engine's built-in store, whatever the
    /// resource mode. Throws Stage::NullReferenceError when there is no text asset there.
    static CsvTable Read(const std::string& path);
    /// The table of `text`: lines split at line feeds only (a carriage return stays in the last
    /// field), the first two lines are headings, empty lines are skipped, every comma separates
    /// fields, and the first row of a key wins.
    static CsvTable Parse(const std::string& text);
};

}  // namespace TrellEngine
