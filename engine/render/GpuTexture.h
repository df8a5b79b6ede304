#pragma once
// GpuTexture: pixels uploaded to the render back end. Made by RenderDevice::CreateTexture and
// shared by the meshes that use it; it frees itself through its device.

#include <cstdint>
#include <vector>

namespace Stage {

class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Replaces a region of the pixels (RGBA8, rows top first), for glyph atlases.
    virtual void Update(int x, int y, int w, int h, const std::uint8_t* rgba) = 0;
};

}  // namespace Stage
