// Fonts and pictures on each raster back end: the SDL one rasterises, the headless one only
// measures, but both give the same sizes, the same raster bookkeeping and the same refusals.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/modules/DefaultModules.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/RasterBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"
#include "engine/render/internal/NullRenderDevice.h"
#include "engine/render/internal/RenderDeviceFactory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Stage {
namespace {

/// A headless engine with the options given, over a data folder of its own.
class ScratchEngine {
public:
    // The folder is named after the process, so two of these alive at once would share it; end one
    // before making the next. Both directories are set here and override whatever the given
    // options held.
    explicit ScratchEngine(EngineOptions options)
        : _dir(std::filesystem::temp_directory_path() / ("lumbra-raster-" + std::to_string(::getpid()))) {
        options.persistentDataDir = _dir;
        options.assetsDir = LUMBRA_ASSET_DIR;
        _engine = std::make_unique<Engine>(options);
    }
    // The engine ends before its folder is deleted, so the files do not vanish under a running
    // engine. The error code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchEngine() {
        _engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    Engine& Get() { return *_engine; }
    // Ends the engine early while the folder stays until destruction. Get() must not be called
    // afterwards, as it would dereference a null pointer; the destructor's second reset does
    // nothing.
    void End() { _engine.reset(); }

private:
    std::filesystem::path _dir;
    std::unique_ptr<Engine> _engine;
};

// No render back end is named, so a headless engine picks the offscreen one. The raster back end
// is set outright and wins over the one that would follow from the renderer.
EngineOptions RasterOptions(RasterBackend backend) {
    EngineOptions options;
    options.headless = true;
    options.rasterBackend = backend;
    return options;
}

// Gives the parameterised tests a readable suffix, such as
// KerningIsSmallAndTheHeadlessOneHasNone/Sdl, in place of an index.
std::string Name(const ::testing::TestParamInfo<RasterBackend>& info) {
    return info.param == RasterBackend::Sdl ? "Sdl" : "Headless";
}

/// A 3 × 2 PNG of known pixels, written by SDL_image.
std::vector<std::uint8_t> SmallPng(std::vector<std::uint8_t>& pixels) {
    // Six pixels of four bytes, in two rows of 12 bytes. Two of them are partly transparent and
    // one is fully clear, so a decoder that drops or premultiplies alpha would not return these
    // values.
    pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40, 0, 0, 0, 0, 255, 255, 255, 128};
    // The surface borrows the caller's vector instead of copying it, so `pixels` must not be
    // resized or freed before the surface is.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint8_t> png(4096);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    IMG_SavePNG_RW(surface, rw, 0);
    // The write position is the length of the PNG, so the buffer is trimmed to it. It has to be
    // read before the stream is closed.
    png.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return png;
}

std::shared_ptr<Picture> Svg(const std::string& text, std::string& error) {
    return Picture::FromFile("case", Picture::Format::Svg, {text.begin(), text.end()}, error);
}

// Runs each TEST_P once per back end, with a new engine for every test. Tests that expect
// different results from the two branch on Real().
class RasterBackends : public ::testing::TestWithParam<RasterBackend> {
protected:
    RasterBackends() : engine(RasterOptions(GetParam())) {}
    bool Real() const { return GetParam() == RasterBackend::Sdl; }

    ScratchEngine engine;
};

// The instantiation has an empty prefix, so the suite appears simply as RasterBackends.
INSTANTIATE_TEST_SUITE_P(, RasterBackends, ::testing::Values(RasterBackend::Sdl, RasterBackend::Headless),
                         Name);

TEST_P(RasterBackends, APngDecodesToItsSizeAndOnlyTheSdlOneToItsPixels) {
    std::vector<std::uint8_t> pixels;
    const std::vector<std::uint8_t> png = SmallPng(pixels);
    ASSERT_GT(png.size(), 40u);
    std::string error;
    const auto picture = Picture::FromFile("small", Picture::Format::Png, png, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Size(), (Vec2{3, 2}));
    // A PNG has one raster: asking for 300 × 200 still returns the decoded 3 × 2.
    const auto raster = picture->RasterAt(300, 200);
    ASSERT_EQ(raster->Width(), 3);
    ASSERT_EQ(raster->Height(), 2);
    // The headless back end returns a bitmap of the right size whose 3 × 2 × 4 = 24 bytes are all
    // zero.
    EXPECT_EQ(raster->Pixels(), Real() ? pixels : std::vector<std::uint8_t>(24, 0));
}

TEST_P(RasterBackends, DamagedPngsAreRefusedWithAReason) {
    std::vector<std::uint8_t> pixels;
    const std::vector<std::uint8_t> png = SmallPng(pixels);
    // The header chunk takes 4 bytes of length, 4 of type, 13 of data and 4 of checksum, 25 in
    // all. Image data therefore starts at byte 41, and the two offsets in the cases below count
    // from there.
    const std::size_t idatData = 8 + 25 + 8;  // signature, IHDR, then the first chunk's length and type
    // Pins the layout those offsets rely on: if the encoder put another chunk before the image
    // data, the cases would damage something else.
    ASSERT_EQ(std::string(png.begin() + 37, png.begin() + 41), "IDAT");
    // Each case either cuts the file or flips a bit, never both. Byte 18 is the third of the four
    // width bytes, so flipping 0x10 there turns a width of 3 into 4099.
    const struct {
        const char* what;
        std::size_t keep;     // bytes kept from the start
        std::size_t flip;     // a byte flipped, past the end for none
        const char* message;  // the error, or its start when it ends in a space (a reason follows)
    } cases[] = {
        {"a foreign signature", png.size(), 0, "not a PNG file"},
        {"a damaged signature", png.size(), 5, "the PNG cannot be decoded: "},
        {"cut in the header", 20, png.size(), "the PNG cannot be decoded: "},
        {"cut in the image data", idatData + 4, png.size(), "the PNG cannot be decoded: "},
        {"a width flipped", png.size(), 18, "the PNG cannot be decoded: "},
        {"image data flipped", png.size(), idatData + 2, "the PNG cannot be decoded: "},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(png.begin(), png.begin() + static_cast<long>(c.keep));
        // The test is against the shortened length, so a flip position of png.size() leaves the
        // bytes alone. For byte 0 the mask turns 0x89 into 'G', a file that does not even begin
        // like a PNG; elsewhere it flips a single bit.
        if (c.flip < bytes.size()) bytes[c.flip] ^= c.flip == 0 ? 0x89 ^ 'G' : 0x10;
        std::string error;
        EXPECT_FALSE(Picture::FromFile("bad", Picture::Format::Png, bytes, error)) << c.what;
        const std::string message = c.message;
        // A trailing space marks a message that continues with the back end's own reason. The
        // wording of that reason is left open, but it must not be missing.
        if (message.back() == ' ') {
            EXPECT_EQ(error.rfind(message, 0), 0u) << c.what << ": " << error;
            EXPECT_GT(error.size(), message.size()) << c.what;
        } else {
            EXPECT_EQ(error, message) << c.what;
        }
    }
}

TEST_P(RasterBackends, SvgRastersHaveTheSameSizesAndBookkeeping) {
    const std::string bar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                            R"(<rect width="40" height="20" fill="#ff0000"/></svg>)";
    const std::string boxed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" )"
                              R"(viewBox="0 0 10 10"><rect width="10" height="10" fill="#00ff00"/></svg>)";
    // `svg` is a reference to one of the two strings above, which outlive the table. For 0 × -5
    // both sides are raised to 1, and covering one row at 2:1 takes two columns. For 90000 × 4
    // only the width is capped; the height stays at 4.
    const struct {
        const std::string& svg;
        int width, height;  // asked
        int rasterW, rasterH;
    } cases[] = {
        {bar, 160, 80, 160, 80},     // the picture's aspect: exact
        {bar, 41, 21, 42, 21},       // covers at 2:1 within a pixel
        {bar, 400, 20, 400, 20},     // stretched: at the size shown
        {bar, 0, -5, 2, 1},          // never empty
        {bar, 90000, 4, 4096, 4},    // capped
        {boxed, 400, 20, 400, 200},  // a viewBox of its own aspect: covered at that aspect
        {boxed, 40, 20, 40, 20},
    };
    // Each case loads a new picture, so the counts start at zero and no raster left by an earlier
    // case can answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::string error;
        const auto picture = Svg(c.svg, error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->Size(), (Vec2{40, 20}));
        EXPECT_EQ(picture->RasterCount(), 0);  // the root told the size: loading drew nothing
        const auto raster = picture->RasterAt(c.width, c.height);
        EXPECT_EQ(raster->Width(), c.rasterW);
        EXPECT_EQ(raster->Height(), c.rasterH);
        EXPECT_EQ(picture->RasterAt(c.width, c.height), raster);  // kept
        EXPECT_EQ(picture->RasterCount(), 1);
        // With a single raster drawn, the running total equals its area, 160 × 80 = 12800 for the
        // first case. The braces widen the first factor, so the product is computed in 64 bits.
        EXPECT_EQ(picture->RasterisedPixels(), std::int64_t{c.rasterW} * c.rasterH);
    }
}

TEST_P(RasterBackends, SvgTextThatIsNoSvgIsRefused) {
    std::string error;
    // Well-formed markup is not enough: without an svg root it gets the same message as plain
    // text.
    EXPECT_FALSE(Svg("<html><body>hi</body></html>", error));
    EXPECT_EQ(error, "not an SVG document");
    EXPECT_FALSE(Svg("", error));
    EXPECT_EQ(error, "the file is empty");
}

TEST_P(RasterBackends, APictureKeepsItsBackEndAfterTheEngineEnds) {
    std::string error;
    const auto picture = Svg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)",
        error);
    ASSERT_TRUE(picture) << error;
    // The picture was loaded but never drawn, so the raster below has to be made with no engine
    // running.
    engine.End();
    const auto raster = picture->RasterAt(32, 32);
    ASSERT_EQ(raster->Width(), 32);
    // This is the alpha of the pixel at column 16, row 16. The rect covers the whole picture and
    // has the default opaque fill, so the SDL back end gives 255; the headless bitmap stays zero.
    const std::uint8_t alpha = raster->Pixels()[(16 * 32 + 16) * 4 + 3];
    EXPECT_EQ(alpha, Real() ? 255 : 0);
}

TEST_P(RasterBackends, GlyphsHavePlausibleMetricsAndPresence) {
    const std::shared_ptr<Font> font = Font::Default();
    const FontMetrics small = font->MetricsAt(20), large = font->MetricsAt(40);
    EXPECT_GT(small.ascent, small.descent);
    EXPECT_GT(small.descent, 0);
    // The one pixel of slack allows for the three values being rounded separately.
    EXPECT_GE(small.lineHeight, small.ascent + small.descent - 1);
    EXPECT_NEAR(large.lineHeight, 2 * small.lineHeight, 2);

    // Present and inked are separate facts: a blank has an advance but no atlas and no size, while
    // a character the font lacks has neither presence nor ink.
    const struct {
        char32_t code;
        bool present, inked;
    } cases[] = {
        {U'A', true, true},   {U'g', true, true},     {U'中', true, true},
        {U'あ', true, true},  {U' ', true, false},    {0x3000, true, false},  // the ideographic space
        {0x07, false, false}, {0xFFFF, false, false}, {0xE000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.code));
        const Glyph& glyph = font->GlyphAt(c.code, 20);
        EXPECT_EQ(glyph.present, c.present);
        EXPECT_EQ(glyph.atlas != nullptr, c.inked);
        EXPECT_EQ(glyph.size.x > 0 && glyph.size.y > 0, c.inked);
        if (c.present) {
            EXPECT_GT(glyph.advance, 0);
        }
        // Placement means something only for a glyph with ink, so blanks and absent characters
        // stop here.
        if (!c.inked) continue;
        // Offsets run upwards from the baseline to the glyph's lower edge. The top must therefore
        // stay under the ascent and the bottom above minus the descent, with two pixels to spare
        // for rounding and antialiasing.
        EXPECT_LT(glyph.offset.y + glyph.size.y, small.ascent + 2);  // within the line
        EXPECT_GT(glyph.offset.y, -small.descent - 2);
    }
    // Full-width characters take about an em; Latin letters about half of one.
    EXPECT_NEAR(font->GlyphAt(U'中', 20).advance, 20, 2);
    EXPECT_LT(font->GlyphAt(U'A', 20).advance, 16);
    EXPECT_GT(font->GlyphAt(U'A', 20).advance, 8);
    // The inked glyphs requested above must have been stored on at least one page.
    EXPECT_GT(font->AtlasPageCount(), 0);
}

TEST_P(RasterBackends, KerningIsSmallAndTheHeadlessOneHasNone) {
    const std::shared_ptr<Font> font = Font::Default();
    // The pairs mix letters that fonts commonly draw together with ones they usually leave alone.
    // The bound of 5 pixels is a quarter of an em at size 20, in either direction.
    for (const char32_t* pair : {U"AV", U"To", U"中文", U"ab"}) {
        const float kerning = font->Kerning(pair[0], pair[1], 20);
        EXPECT_LT(std::abs(kerning), 5) << static_cast<std::uint32_t>(pair[0]);
        if (!Real()) {
            EXPECT_EQ(kerning, 0);
        }
    }
}

TEST_P(RasterBackends, DataThatIsNoFontIsRefused) {
    std::string error;
    EXPECT_FALSE(Font::FromBytes("Fonts/Broken", "this is no font", error));
    // Data from memory is reported under the font's name, whereas a file is reported under its
    // path, as the next check shows.
    EXPECT_EQ(error.rfind("cannot open Fonts/Broken: ", 0), 0u) << error;
    EXPECT_FALSE(Font::FromFile("Fonts/Missing", "/nonexistent/missing.ttf", error));
    EXPECT_EQ(error.rfind("cannot open /nonexistent/missing.ttf: ", 0), 0u) << error;
    // The same `error` string still holds the last failure here, so success is judged by the
    // returned font and not by an empty message.
    EXPECT_TRUE(Font::FromFile("Fonts/Default", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", error))
        << error;
}

/// What `read` gives on each back end, the SDL one first, each in an engine of its own.
template <class Read>
std::array<std::vector<std::string>, 2> OnEachBackEnd(Read read) {
    // Slot 0 is the SDL result and slot 1 the headless one. `read` runs while its engine is alive
    // and returns plain strings, so nothing belonging to that engine is carried into the
    // comparison.
    std::array<std::vector<std::string>, 2> out;
    for (RasterBackend backend : {RasterBackend::Sdl, RasterBackend::Headless}) {
        // Scoped to the loop body, so the first engine and its folder are gone before the second
        // takes the same path.
        ScratchEngine engine(RasterOptions(backend));
        out[backend == RasterBackend::Sdl ? 0 : 1] = read();
    }
    return out;
}

std::string Sizes(const Bitmap& bitmap) {
    return std::to_string(bitmap.Width()) + "x" + std::to_string(bitmap.Height());
}

TEST(RasterBackendAgreement, BothRefuseAndAcceptTheSameCutsAndFlippedBitsOfAPng) {
    std::vector<std::uint8_t> pixels;
    const std::vector<std::uint8_t> png = SmallPng(pixels);
    std::vector<std::vector<std::uint8_t>> damaged;
    std::vector<std::string> what;
    // Covers each length from one byte to one short of the whole; empty data has its own message
    // and is tested elsewhere.
    for (std::size_t keep = 1; keep < png.size(); ++keep) {
        damaged.emplace_back(png.begin(), png.begin() + static_cast<long>(keep));
        what.push_back("cut to " + std::to_string(keep));
    }
    // Flips the lowest and the highest bit of each byte in turn, always on a new copy, so every
    // entry holds exactly one fault.
    for (std::size_t at = 0; at < png.size(); ++at)
        for (std::uint8_t bit : {0x01, 0x80}) {
            damaged.push_back(png);
            damaged.back()[at] ^= bit;
            what.push_back("bit " + std::to_string(bit) + " of byte " + std::to_string(at));
        }
    const auto verdicts = OnEachBackEnd([&] {
        std::vector<std::string> out;
        for (const auto& bytes : damaged) {
            std::string error;
            const auto picture = Picture::FromFile("damaged", Picture::Format::Png, bytes, error);
            // The verdict includes the size, so two back ends that both accept a damaged file but
            // read different dimensions from it still disagree.
            out.push_back(picture ? Sizes(*picture->RasterAt(1, 1)) : "refused");
        }
        return out;
    });
    // The loop below indexes both lists by the damaged files, so the length is confirmed first.
    ASSERT_EQ(verdicts[0].size(), damaged.size());
    for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(verdicts[0][i], verdicts[1][i]) << what[i];
}

TEST(RasterBackendAgreement, TheGamesPicturesRasterAtTheSameSizes) {
    std::vector<std::string> svgs;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LUMBRA_ASSET_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        svgs.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Guards against an asset folder with few or no pictures, which would make two nearly empty
    // lists agree.
    ASSERT_GT(svgs.size(), 50u);
    const auto sizes = OnEachBackEnd([&] {
        std::vector<std::string> out;
        for (const std::string& svg : svgs) {
            std::string error;
            const auto picture = Svg(svg, error);
            if (!picture) {
                // A refusal is recorded by its message, so the back ends must reject the same
                // pictures in the same words, and the list keeps one entry per file.
                out.push_back(error);
                continue;
            }
            std::string line = Sizes(*picture->RasterAt(picture->Width(), picture->Height()));
            // After the picture's own size come an odd small one, a square and a tall strip, so
            // that both aspect-keeping and stretched rasters are compared.
            for (const auto& [w, h] : {std::pair{37, 23}, std::pair{100, 100}, std::pair{10, 300}})
                line += " " + Sizes(*picture->RasterAt(w, h));
            // The pixel total also catches differences the four sizes cannot show, such as an
            // extra raster drawn while loading or a size drawn twice.
            out.push_back(line + " " + std::to_string(picture->RasterisedPixels()));
        }
        return out;
    });
    EXPECT_EQ(sizes[0], sizes[1]);
}

TEST(HeadlessPictures, SizeWhatTheyCannotMeasureAsAFileWouldAllow) {
    ScratchEngine engine(RasterOptions(RasterBackend::Headless));
    // A header claiming 100000 × 100000 pixels over a few bytes of data: no file that small holds
    // them, so it is refused before anything that large is made.
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> huge = SmallPng(pixels);
    // Width and height are stored at bytes 16 and 20 with the highest byte first: 0x000186A0 is
    // 100000.
    for (std::size_t at : {16u, 20u}) {
        const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
        std::copy(side, side + 4, huge.begin() + static_cast<long>(at));
    }
    // The checksum covers the chunk's type and its 13 data bytes, 17 in all from byte 12, and is
    // stored at byte 29 with the highest byte first. Left stale, it would have the file refused
    // for a bad checksum before the claimed size mattered.
    const Uint32 crc = SDL_crc32(0, &huge[12], 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    std::string error;
    EXPECT_FALSE(Picture::FromFile("huge", Picture::Format::Png, huge, error));
    EXPECT_EQ(error, "the PNG cannot be decoded: its image data is too short for its size");

    // A document whose root tells no size gets the size a browser would give it.
    const auto unsized =
        Svg(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)", error);
    ASSERT_TRUE(unsized) << error;
    // The 5 × 5 rect plays no part: the size comes from the 300 × 150 default and not from the
    // content.
    EXPECT_EQ(unsized->Size(), (Vec2{300, 150}));
}

TEST(HeadlessFont, LaysTextOutWithTheSameBreaksEveryTime) {
    ScratchEngine engine(RasterOptions(RasterBackend::Headless));
    TextSettings s;
    s.fontSize = 20;
    // A height of 0 does not limit the number of lines; only the width of 100 matters here.
    s.extents = {100, 0};
    // Latin letters advance 11 pixels at 20 and spaces 6, so two short words fit in 100.
    const TextLayoutResult latin = LayOutText("the quick brown fox jumps", s);
    // "the quick" takes 8 × 11 + 6 = 94 and "brown fox" the same, so neither line has room for
    // another word and "jumps" falls on a third.
    EXPECT_EQ(latin.lineCount, 3);
    // The preferred width is that of the text on a single line, 231 + 24 = 255, whatever the
    // wrapping did.
    EXPECT_EQ(latin.preferredSize.x, 21 * 11 + 4 * 6);
    const TextLayoutResult cjk = LayOutText("一二三四五六七", s);
    EXPECT_EQ(cjk.lineCount, 2);  // five a line at an em each
    ASSERT_EQ(cjk.glyphs.size(), 7u);
    // Glyphs 5 and 6 are the two left over after five fill the first line. They share a baseline,
    // and since y points up, the second line lies lower than the first.
    EXPECT_EQ(cjk.glyphs[5].min.y, cjk.glyphs[6].min.y);
    EXPECT_LT(cjk.glyphs[5].min.y, cjk.glyphs[4].min.y);

    s.extents = {300, 0};
    s.alignment = TextAnchor::UpperCenter;
    const TextLayoutResult centred = LayOutText("HHH", s);
    ASSERT_EQ(centred.glyphs.size(), 3u);
    // The midpoint between the outer edges of the first and last letters must be the middle of the
    // 300 wide box. The tolerance covers side bearings, which are not part of the ink.
    EXPECT_NEAR((centred.glyphs[0].min.x + centred.glyphs[2].max.x) / 2, 150, 1.5f);
}

TEST(HeadlessFont, UiLabelsBuildTheirQuadsAndWrapInAnEngineThatDrawsNothing) {
    EngineOptions options;
    // No raster back end is named, so the null renderer brings in the headless one, and the
    // advances of 11 and 6 hold here as well.
    options.renderBackend = RenderBackend::Null;
    ScratchEngine engine(options);
    InstallDefaultModules(engine.Get());
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->ReplaceTransform<UiRect>();
    canvas->AddComponent<Canvas>();
    SceneObject* label = SceneObject::Create("Label", canvas);
    label->ReplaceTransform<UiRect>().SetSizeDelta({100, 200});
    Text* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Layer 0");
    for (int frame = 0; frame < 3; ++frame) engine.Get().RunFrame();
    const DrawMesh mesh = text->BuildModifiedMesh(1);
    // "Layer 0" has six visible characters and one blank, so six quads of four vertices make 24.
    EXPECT_EQ(mesh.vertices.size(), 6u * 4);  // a quad per letter, none for the blank
    EXPECT_TRUE(mesh.bitmap != nullptr);
    EXPECT_EQ(text->PreferredWidth(), 6 * 11 + 6);

    text->SetText("a long line of words that cannot fit in one hundred units");
    float right = 0;
    // Takes the rightmost vertex of the whole mesh, so one line running over the edge is enough to
    // fail.
    for (const DrawVertex& v : text->BuildModifiedMesh(1).vertices) right = std::max(right, v.position.x);
    EXPECT_LE(right, 50.5f);  // the rect runs from -50 to 50 about its pivot
    // "a long" takes 61 units and "line" would bring it to 111, so lines break after a word or two
    // and the text runs to more than four.
    EXPECT_GT(text->Layout(1).lineCount, 4);
}

TEST(RasterBackendChoice, TheNullRendererMeasuresAndTheOthersRasterise) {
    // Unset options show the defaults: `headless` decides between offscreen and window, and only
    // the null renderer leads to the headless raster back end. The last two rows show that a
    // raster back end named outright wins in both directions.
    const struct {
        bool headless;
        std::optional<RenderBackend> render;
        std::optional<RasterBackend> raster;
        RenderBackend wantRender;
        RasterBackend wantRaster;
    } cases[] = {
        {true, {}, {}, RenderBackend::Offscreen, RasterBackend::Sdl},
        {false, {}, {}, RenderBackend::Window, RasterBackend::Sdl},
        {true, RenderBackend::Null, {}, RenderBackend::Null, RasterBackend::Headless},
        {true, RenderBackend::Null, RasterBackend::Sdl, RenderBackend::Null, RasterBackend::Sdl},
        {true, RenderBackend::Offscreen, RasterBackend::Headless, RenderBackend::Offscreen,
         RasterBackend::Headless},
    };
    for (const auto& c : cases) {
        EngineOptions options;
        options.headless = c.headless;
        options.renderBackend = c.render;
        options.rasterBackend = c.raster;
        EXPECT_EQ(BackendFor(options), c.wantRender);
        EXPECT_EQ(RasterBackendFor(options), c.wantRaster);
    }
    // With no engine running the answer falls back to SDL and does not throw, unlike
    // Font::Default() in the test below.
    EXPECT_EQ(CurrentRasterBackend(), RasterBackend::Sdl);  // no engine
}

TEST(RasterBackendChoice, EachEngineHasItsOwnDefaultFont) {
    EXPECT_THROW(Font::Default(), InvalidOperationError);  // no engine
    EngineOptions drawing;
    drawing.rasterBackend = RasterBackend::Sdl;
    EngineOptions measuring;
    measuring.renderBackend = RenderBackend::Null;  // draws nothing: the headless raster back end
    std::shared_ptr<Font> previous;                 // the last engine's, kept past its engine
    // The drawing options come up twice with the other kind between them, so a default font cached
    // per back end, and not per engine, would be caught on the third pass.
    for (const EngineOptions& options : {drawing, measuring, drawing}) {
        ScratchEngine engine(options);
        const std::shared_ptr<Font> font = Font::Default();
        EXPECT_EQ(Font::Default(), font);
        // `previous` still holds the last engine's font, so its address cannot have been reused
        // and different pointers really mean different fonts. On the first pass it is null, which
        // makes this a check that a font exists.
        EXPECT_NE(font, previous);
        EXPECT_TRUE(font->GlyphAt(U'A', 12).present);
        previous = font;
        engine.End();
        // 'B' was not requested while the engine ran, so its glyph has to be made now and cannot
        // simply be read back.
        EXPECT_TRUE(previous->GlyphAt(U'B', 12).present);  // still usable once its engine ended
    }
    // Taken while `previous` is the last owner in this test; once that is reset, the weak pointer
    // can stay valid only if something outside still holds the font.
    const std::weak_ptr<Font> last = previous;
    previous.reset();
    EXPECT_TRUE(last.expired());  // nothing else keeps an ended engine's font
}

}  // namespace
}  // namespace Stage
