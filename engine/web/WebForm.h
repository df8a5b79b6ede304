#pragma once
// WebForm: the fields of a form POST. Text fields only are sent URL-encoded (with a length, never
// chunked); a form with a file part goes as multipart/form-data, the file with its file name.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Stage {

class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;
    };
    struct FilePart {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string fileName;
        std::string mimeType;
    };

    void AddField(std::string name, std::string value) {
        _fields.push_back({std::move(name), std::move(value)});
    }
    void AddBinaryData(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                       std::string mimeType = "application/octet-stream") {
        _files.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType)});
    }

    const std::vector<Field>& Fields() const { return _fields; }
    const std::vector<FilePart>& Files() const { return _files; }
    bool IsMultipart() const { return !_files.empty(); }

private:
    std::vector<Field> _fields;
    std::vector<FilePart> _files;
};

}  // namespace Stage
