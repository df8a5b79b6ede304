#pragma once
// TextAsset: the whole text of a .txt, .csv or .json file.

#include <string>

#include "engine/assets/Asset.h"

namespace Stage {

class TextAsset : public Asset {
public:
    TextAsset(std::string resourcePath, std::string text)
        : Asset(std::move(resourcePath), AssetKind::Text), _text(std::move(text)) {}
    const std::string& Text() const { return _text; }
    std::string ToString() const override { return _text; }

protected:
    void ReleaseContent() override { _text.clear(); }

private:
    std::string _text;
};

}  // namespace Stage
