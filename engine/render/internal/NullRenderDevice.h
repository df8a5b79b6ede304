/*
 * Stands in for a renderer where no picture is needed; it holds only a size, so its calls may come
 * in any order.
 */
#pragma once
// NullRenderDevice: accepts every call and draws nothing; frames read back black.

#include "engine/render/RenderDevice.h"

namespace Stage {

class NullRenderDevice : public RenderDevice {
public:
    NullRenderDevice(int width, int height) : _width(width), _height(height) {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void BeginFrame() override {}
    void Clear(Color, std::optional<PixelRect>) override {}
    void Draw(const DrawMesh&) override {}
    void EndFrame() override {}
    std::vector<std::uint8_t> ReadPixels() override;
    bool SavePng(const std::string& path, std::string& error) override;

private:
    // Fixed at construction; ReadPixels sizes its buffer from them, so neither may be negative.
    int _width, _height;
};

}  // namespace Stage
