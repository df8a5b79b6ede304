#pragma once
// PictureDecoder: the back end that turns picture files into RGBA pixels (engine-internal; only
// Picture talks to it). The SDL decoder reads PNG and rasterises SVG with SDL_image; the headless
// one reads only sizes (a PNG's header, an SVG's root element) and returns transparent pixels of
// exactly the size the SDL one would make, so raster bookkeeping and budgets hold either way.
// Both refuse damaged data. Stateless: one of each lives for the process.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/RasterBackend.h"

namespace Stage {

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    /// The pixels of a PNG file whose signature was checked; null with the reason in `error`.
    virtual std::shared_ptr<Bitmap> DecodePng(const std::vector<std::uint8_t>& png,
                                              std::string& error) const = 0;
    /// The document rasterised at its own aspect, as large as fits `width` × `height` (sides
    /// rounded up); a side of 0 leaves it free, 0 × 0 gives its own size. Null with the reason
    /// in `error` when it cannot be drawn.
    virtual std::shared_ptr<Bitmap> RasteriseSvg(std::string_view svg, int width, int height,
                                                 std::string& error) const = 0;
};

const PictureDecoder& SdlPictureDecoder();
const PictureDecoder& HeadlessPictureDecoder();
const PictureDecoder& PictureDecoderFor(RasterBackend backend);

}  // namespace Stage
