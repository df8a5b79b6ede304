/*
 * Makes blank bitmaps with the size a picture would have, without decompressing or drawing
 * anything. For a PNG it walks the chunks from the signature to the end of the image data, checks
 * structure and checksums, and then weighs the header's size against the amount of compressed
 * data. For an SVG it takes the root's size and scales it to the request. Each failure puts its
 * reason in the error string and returns null.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/SvgRoot.h"
#include "engine/render/internal/PictureDecoder.h"

namespace Stage {
namespace {

// Deflate turns one byte into at most 1032: compressed data shorter than that cannot be the image.
constexpr std::uint64_t kMostInflation = 1032;
// The size a browser gives an SVG that tells none (the rasteriser would measure its shapes).
constexpr float kUnsizedWidth = 300, kUnsizedHeight = 150;

// Most significant byte first: 00 00 01 2C gives 300. Widening before the shift keeps a high first
// byte out of an int's sign bit.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The usual table-driven CRC-32, lowest bit first. The table is built on the first call and shared
// afterwards.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

/// Bits per pixel of a valid bit depth and colour type pair; 0 for any other.
int BitsPerPixel(int depth, int colourType) {
    const auto depthIn = [depth](std::initializer_list<int> allowed) {
        return std::find(allowed.begin(), allowed.end(), depth) != allowed.end();
    };
    switch (colourType) {
        case 0:
            return depthIn({1, 2, 4, 8, 16}) ? depth : 0;  // grey
        case 2:
            return depthIn({8, 16}) ? depth * 3 : 0;  // RGB
        case 3:
            // A palette pixel is counted as its index, not as the colour it stands for.
            return depthIn({1, 2, 4, 8}) ? depth : 0;  // palette
        case 4:
            return depthIn({8, 16}) ? depth * 2 : 0;  // grey and alpha
        case 6:
            return depthIn({8, 16}) ? depth * 4 : 0;  // RGBA
        default:
            return 0;
    }
}

struct PngHeader {
    std::uint32_t width = 0, height = 0;
    int bitsPerPixel = 0;
    int colourType = 0;
};

/// The IHDR fields, checked as a decoder checks them; empty `error` when they are sound.
PngHeader ReadHeader(const std::uint8_t* data, std::string& error) {
    // Reads 13 bytes, so the caller must have checked the chunk's length first.
    PngHeader header;
    header.width = BigEndian(data);
    header.height = BigEndian(data + 4);
    header.colourType = data[9];
    header.bitsPerPixel = BitsPerPixel(data[8], data[9]);
    const std::uint32_t most = std::numeric_limits<std::int32_t>::max();
    // The limit keeps both sides within a signed 32-bit integer, which the later casts to int rely
    // on.
    if (header.width == 0 || header.height == 0 || header.width > most || header.height > most)
        error = "its size is out of range";
    else if (header.bitsPerPixel == 0)
        error = "its bit depth and colour type do not match";
    else if (data[10] != 0 || data[11] != 0 || data[12] > 1)
        error = "it uses an unknown compression, filter or interlace method";
    return header;
}

// Points into the file's bytes and is valid only while they are.
struct Chunk {
    std::string name;
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
};

/// The chunk at `at`, its checksum checked when a decoder must understand it (a critical chunk).
bool ReadChunk(const std::vector<std::uint8_t>& png, std::size_t at, Chunk& chunk, std::string& error) {
    // Needs `at` to be no larger than the file, or the subtraction wraps. The caller's loop keeps
    // to this, because a chunk accepted here ends within the file.
    const std::size_t left = png.size() - at;
    // Twelve bytes are the least a chunk takes: length, type and checksum, four each.
    if (left < 12) {
        error = "it ends inside a chunk";
        return false;
    }
    chunk.length = BigEndian(&png[at]);
    if (chunk.length > left - 12) {
        error = "a chunk runs past the end of the file";
        return false;
    }
    const std::uint8_t* type = &png[at + 4];
    chunk.name.assign(type, type + 4);
    chunk.data = type + 4;
    // Bit 0x20 makes an ASCII letter lower case, and a lower-case first letter marks a chunk
    // decoders may ignore: IHDR is checked, tEXt is not.
    const bool critical = (type[0] & 0x20) == 0;
    // The checksum covers the type and the data but not the length field, hence the 4 extra bytes.
    if (critical && Crc32(type, chunk.length + 4) != BigEndian(chunk.data + chunk.length)) {
        error = "the " + chunk.name + " chunk is damaged";
        return false;
    }
    return true;
}

/// True when the image data has begun and the chunk at `at` is not more of it: a decoder reads
/// no further, so what follows may be cut or damaged.
bool PastImageData(const std::vector<std::uint8_t>& png, std::size_t at, std::uint64_t imageData) {
    // Eight bytes are needed to read the next length and type. Empty IDAT chunks leave the sum at
    // 0, so they do not count as begun image data.
    return imageData > 0 && (png.size() - at < 8 ||
                             std::string_view(reinterpret_cast<const char*>(&png[at + 4]), 4) != "IDAT");
}

class HeadlessDecoder final : public PictureDecoder {
public:
    std::shared_ptr<Bitmap> DecodePng(const std::vector<std::uint8_t>& png,
                                      std::string& error) const override {
        static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (png.size() < 8 || !std::equal(kSignature, kSignature + 8, png.begin())) {
            error = "its signature is damaged";
            return nullptr;
        }
        PngHeader header;
        bool palette = false;
        std::uint64_t imageData = 0;
        Chunk chunk;
        // Steps over the chunk just read: IHDR at 8 with 13 bytes of data puts the next chunk at
        // 33.
        for (std::size_t at = 8; !PastImageData(png, at, imageData); at += 12 + std::size_t{chunk.length}) {
            if (!ReadChunk(png, at, chunk, error)) return nullptr;
            // IHDR must be the first chunk and appear nowhere else in the part that is walked.
            if ((at == 8) != (chunk.name == "IHDR") || (chunk.name == "IHDR" && chunk.length != 13)) {
                error = "its header is damaged";
                return nullptr;
            }
            // The loop ends by itself once image data is followed by another chunk, so reaching
            // IEND in here means there was none.
            if (chunk.name == "IEND" || (chunk.name == "IDAT" && header.colourType == 3 && !palette)) {
                error = chunk.name == "IEND" ? "it has no image data" : "it has no palette";
                return nullptr;
            }
            if (chunk.name == "IHDR") {
                header = ReadHeader(chunk.data, error);
                if (!error.empty()) return nullptr;
            }
            palette = palette || chunk.name == "PLTE";
            if (chunk.name == "IDAT") imageData += chunk.length;
        }
        return Blank(header, imageData, error);
    }

    std::shared_ptr<Bitmap> RasteriseSvg(std::string_view svg, int width, int height,
                                         std::string& error) const override {
        const std::optional<SvgRoot> root = ReadSvgRoot(svg);
        const float naturalW = root ? root->width : kUnsizedWidth;
        const float naturalH = root ? root->height : kUnsizedHeight;
        // The rasteriser's rule: its own aspect, as large as fits, in float as it computes it.
        float scale = 1.0f;
        // The smaller ratio wins, so both sides fit: 300 × 150 into 600 × 600 scales by 2, giving
        // 600 × 300. With only a width of 150 the scale is 0.5, giving 150 × 75.
        if (width > 0 && height > 0)
            scale = std::min(static_cast<float>(width) / naturalW, static_cast<float>(height) / naturalH);
        else if (width > 0)
            scale = static_cast<float>(width) / naturalW;
        else if (height > 0)
            scale = static_cast<float>(height) / naturalH;
        const float w = std::ceil(naturalW * scale), h = std::ceil(naturalH * scale);
        // Written as a negated condition so that NaN, which fails every comparison, is refused
        // too. It must come before the casts to int, which are undefined for values out of range.
        if (!(w >= 1 && h >= 1 &&
              w * h * 4 <= static_cast<float>(std::numeric_limits<std::int32_t>::max()))) {
            error = "it cannot be drawn at that size";
            return nullptr;
        }
        return std::make_shared<Bitmap>(static_cast<int>(w), static_cast<int>(h));
    }

private:
    static std::shared_ptr<Bitmap> Blank(const PngHeader& header, std::uint64_t imageData,
                                         std::string& error) {
        // Bits are rounded up to whole bytes, plus one byte for the row's filter type: 10 pixels
        // of 1 bit take 2 + 1 = 3.
        const std::uint64_t rowBytes = (std::uint64_t{header.width} * header.bitsPerPixel + 7) / 8 + 1;
        // With 100 compressed bytes at most 101 × 1032 = 104232 are accepted, so a 1000 × 1000
        // RGBA image, needing 4001000, is refused.
        if (rowBytes * header.height > imageData * kMostInflation + kMostInflation) {
            error = "its image data is too short for its size";
            return nullptr;
        }
        // Counts four bytes per pixel whatever the file's depth, since the bitmap is RGBA. 30000 ×
        // 20000 would take 2.4 billion and is refused.
        if (std::uint64_t{header.width} * header.height * 4 >
            static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            error = "it is too large to decode";
            return nullptr;
        }
        return std::make_shared<Bitmap>(static_cast<int>(header.width), static_cast<int>(header.height));
    }
};

}  // namespace

const PictureDecoder& HeadlessPictureDecoder() {
    static const HeadlessDecoder decoder;
    return decoder;
}

}  // namespace Stage
