// The draw list between the render system and the device: what it leaves out (whatever an opaque
// full-screen draw hides), what it simplifies (dims become fills), what it keeps in the device's
// layer (a frame that repeats the last, redrawn only in the boxes that changed), the pixels it
// counts, and the first rasters a shown frame waits for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/RasterWorker.h"
#include "engine/render/internal/RenderDeviceFactory.h"
#include "engine/testing/TestWorld.h"

namespace Stage::RenderTest {
namespace {

constexpr int kW = 100, kH = 200;

/// Records what reaches the device.
class RecordingDevice : public RenderDevice {
public:
    struct Call {
        std::string what;  // "clear", "draw", "layer", "layer kept", "end layer", "copy layer"
        PixelRect rect;    // a clear's
        DrawMesh mesh;     // a draw's
    };

    int Width() const override { return kW; }
    int Height() const override { return kH; }
    void BeginFrame() override { calls.clear(); }
    void Clear(Color, std::optional<PixelRect> viewport) override {
        calls.push_back({"clear", viewport.value_or(PixelRect{0, 0, kW, kH}), {}});
    }
    void Draw(const DrawMesh& mesh) override { calls.push_back({"draw", {}, mesh}); }
    void EndFrame() override {}
    std::vector<std::uint8_t> ReadPixels() override { return {}; }
    bool SavePng(const std::string&, std::string&) override { return false; }
    bool BeginLayer(bool keep) override {
        calls.push_back({keep ? "layer kept" : "layer", {}, {}});
        return true;
    }
    void EndLayer() override { calls.push_back({"end layer", {}, {}}); }
    bool DrawLayer() override {
        calls.push_back({"copy layer", {}, {}});
        return layerFits;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : calls) names.push_back(c.what);
        return names;
    }

    std::vector<Call> calls;
    bool layerFits = true;
};

std::shared_ptr<Bitmap> Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, a});
    return std::make_shared<Bitmap>(w, h, std::move(pixels));
}

/// An upright quad in screen pixels, (x, y) its upper left corner.
DrawMesh Quad(float x, float y, float w, float h, std::shared_ptr<const Bitmap> bitmap, float alpha = 1) {
    DrawMesh mesh;
    mesh.bitmap = std::move(bitmap);
    mesh.AddQuad({x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}, Color{1, 1, 1, alpha});
    return mesh;
}

const auto kOpaque = Filled(4, 4, 10, 20, 30, 255);
const auto kTranslucent = Filled(4, 4, 10, 20, 30, 128);

TEST(DrawListTest, AnOpaqueFullScreenDrawHidesTheFillAndEverythingBeneathIt) {
    RecordingDevice device;
    DrawList list(device);
    list.BeginFrame();
    list.Clear(Color::Black());
    list.Draw(Quad(10, 10, 20, 20, kTranslucent));
    list.Draw(Quad(0, 0, kW, kH, kOpaque));  // the background
    list.Draw(Quad(40, 40, 10, 10, kTranslucent));
    list.EndFrame();
    ASSERT_EQ(device.Names(), (std::vector<std::string>{"draw", "draw"}));
    EXPECT_EQ(device.calls[0].mesh.bitmap, kOpaque);
    EXPECT_EQ(list.PixelsDrawn(), kW * kH + 100);
    EXPECT_EQ(list.PixelsBlended(), 100);
}

TEST(DrawListTest, WhatDoesNotCoverTheWholeScreenOpaquelyHidesNothing) {
    DrawMesh rotated = Quad(0, 0, kW, kH, kOpaque);
    rotated.vertices[1].position.x += 5;  // no longer upright
    DrawMesh clipped = Quad(0, 0, kW, kH, kOpaque);
    clipped.clip = WorldRect{0, 0, kW, kH / 2};
    const DrawMesh cases[] = {
        Quad(0, 0, kW, kH, kTranslucent),   // a picture with see-through pixels
        Quad(0, 0, kW, kH, kOpaque, 0.5f),  // faded
        Quad(0, 1, kW, kH - 1, kOpaque),    // a row short
        Quad(0, 0, kW, kH, Filled(4, 4, 0, 0, 0, 254)),
        rotated,
        clipped,
    };
    for (const DrawMesh& mesh : cases) {
        RecordingDevice device;
        DrawList list(device);
        list.BeginFrame();
        list.Clear(Color::Black());
        list.Draw(mesh);
        list.EndFrame();
        EXPECT_EQ(device.Names(), (std::vector<std::string>{"clear", "draw"}));
    }
}

TEST(DrawListTest, APlainWhitePictureIsDrawnAsAFillOfItsTint) {
    RecordingDevice device;
    DrawList list(device);
    list.BeginFrame();
    list.Draw(Quad(0, 0, 50, 50, Filled(8, 8, 255, 255, 255, 255), 0.6f));  // a dim
    list.Draw(Quad(0, 0, 50, 50, Filled(8, 8, 255, 255, 254, 255), 0.6f));
    list.EndFrame();
    ASSERT_EQ(device.calls.size(), 2u);
    EXPECT_EQ(device.calls[0].mesh.bitmap, nullptr);
    EXPECT_EQ(device.calls[0].mesh.vertices[0].color.a, 0.6f);
    EXPECT_NE(device.calls[1].mesh.bitmap, nullptr);
}

TEST(DrawListTest, ADimDrawnAsAFillLooksLikeTheWhitePictureItReplaces) {
    // Drawn on the software device: the picture's texels against the fill, over the same colours.
    std::vector<std::uint8_t> pixels[2];
    for (int asFill = 0; asFill < 2; ++asFill) {
        RenderDeviceOptions options;
        options.backend = RenderBackend::Offscreen;
        options.width = kW, options.height = kH;
        const std::unique_ptr<RenderDevice> device = CreateRenderDevice(options);
        DrawList list(*device);
        RenderDevice& target = asFill ? static_cast<RenderDevice&>(list) : *device;
        target.BeginFrame();
        target.Draw(Quad(0, 0, kW, kH, Filled(4, 4, 200, 120, 40, 255)));
        target.Draw(Quad(5, 5, 60, 120, Filled(4, 4, 255, 255, 255, 255), 0.65f));
        target.EndFrame();
        pixels[asFill] = device->ReadPixels();
    }
    ASSERT_EQ(pixels[0].size(), pixels[1].size());
    int most = 0;
    for (std::size_t i = 0; i < pixels[0].size(); ++i)
        most = std::max(most, std::abs(pixels[0][i] - pixels[1][i]));
    EXPECT_LE(most, 1);
}

/// A modal screen's frame: the background, a label at `labelX`, a full-screen dim, a card and a
/// sprite at `spriteX`.
void ModalFrame(DrawList& list, float spriteX, float labelX = 10, bool dimmed = true) {
    list.BeginFrame();
    list.Clear(Color::Black());
    list.Draw(Quad(0, 0, kW, kH, kOpaque));
    list.Draw(Quad(labelX, 150, 30, 10, kTranslucent));
    if (dimmed) list.Draw(Quad(0, 0, kW, kH, nullptr, 0.5f));
    list.Draw(Quad(10, 20, 80, 100, kTranslucent));
    list.Draw(Quad(spriteX, 60, 10, 10, kTranslucent));
    list.EndFrame();
}

using Names = std::vector<std::string>;

TEST(DrawListTest, AFrameThatRepeatsTheLastIsKeptInTheLayerAndRedrawnOnlyWhereItChanged) {
    RecordingDevice device;
    DrawList list(device);
    ModalFrame(list, 20);  // first seen: drawn as it is
    EXPECT_EQ(device.Names(), (Names{"draw", "draw", "draw", "draw", "draw"}));
    EXPECT_FALSE(list.UsedLayer());

    ModalFrame(list, 20);  // repeated: drawn once into the layer, which is copied
    EXPECT_EQ(device.Names(),
              (Names{"layer", "draw", "draw", "draw", "draw", "draw", "end layer", "copy layer"}));
    EXPECT_TRUE(list.UsedLayer());

    ModalFrame(list, 20);  // unchanged: only the copy
    EXPECT_EQ(device.Names(), (Names{"copy layer"}));
    EXPECT_EQ(list.PixelsDrawn(), kW * kH);
    EXPECT_EQ(list.PixelsBlended(), 0);

    // The label moved: its box (old and new place, two pixels round) is filled black and drawn
    // again. The fill is cut by the very clip of the draws in the box, so a scaled window's
    // scissor, which may leave a row of the box out, leaves it out of both (no dark seam).
    ModalFrame(list, 20, 14);
    ASSERT_EQ(device.Names(),
              (Names{"layer kept", "draw", "draw", "draw", "draw", "end layer", "copy layer"}));
    const DrawMesh& fill = device.calls[1].mesh;
    EXPECT_FALSE(fill.bitmap);
    EXPECT_TRUE(DrawsOpaque(fill));
    ASSERT_TRUE(fill.clip);
    EXPECT_EQ(fill.clip->x, 8.0f);
    EXPECT_EQ(fill.clip->y, 148.0f);
    EXPECT_EQ(fill.clip->width, 38.0f);
    EXPECT_EQ(fill.clip->height, 14.0f);
    for (std::size_t i = 2; i < 5; ++i) {  // the card and the sprite lie outside the box: left out
        ASSERT_TRUE(device.calls[i].mesh.clip);
        EXPECT_EQ(device.calls[i].mesh.clip->x, fill.clip->x);
        EXPECT_EQ(device.calls[i].mesh.clip->y, fill.clip->y);
        EXPECT_EQ(device.calls[i].mesh.clip->width, fill.clip->width);
        EXPECT_EQ(device.calls[i].mesh.clip->height, fill.clip->height);
    }
    EXPECT_EQ(list.PixelsDrawn(), kW * kH + 3 * 38 * 14 + 300);

    // The sprite on top starts moving: cheaper drawn over the layer's copy than redrawn inside it,
    // so the layer is made again without it.
    ModalFrame(list, 24, 14);
    EXPECT_EQ(device.Names(),
              (Names{"layer", "draw", "draw", "draw", "draw", "end layer", "copy layer", "draw"}));
    ModalFrame(list, 28, 14);
    EXPECT_EQ(device.Names(), (Names{"copy layer", "draw"}));
    EXPECT_EQ(list.PixelsDrawn(), kW * kH + 100);

    ModalFrame(list, 28, 14, false);  // the dim went: another frame altogether
    EXPECT_EQ(device.Names(), (Names{"draw", "draw", "draw", "draw"}));
    EXPECT_FALSE(list.UsedLayer());
}

TEST(DrawListTest, WhatAnUnchangedOpaquePanelHidesIsNotDrawnAgain) {
    // A panel with cut corners: its opaque middle starts a texel in.
    const auto panel = Filled(20, 20, 90, 90, 90, 255);
    std::vector<std::uint8_t> pixels = panel->Pixels();
    for (const int corner : {0, 19, 380, 399}) pixels[static_cast<std::size_t>(corner) * 4 + 3] = 0;
    const auto rounded = std::make_shared<Bitmap>(20, 20, pixels);
    const BitmapBox middle = rounded->OpaqueMiddle();
    EXPECT_EQ(middle.x, 1);
    EXPECT_EQ(middle.y, 1);
    EXPECT_EQ(middle.width, 18);
    EXPECT_EQ(middle.height, 18);

    RecordingDevice device;
    DrawList list(device);
    const auto frame = [&](float spriteX) {
        list.BeginFrame();
        list.Draw(Quad(0, 0, kW, kH, kOpaque));
        list.Draw(Quad(spriteX, 60, 10, 10, kTranslucent));  // the girl breathing under the screen
        list.Draw(Quad(10, 20, 80, 100, rounded));           // its middle covers 15..85 × 26..114
        list.EndFrame();
    };
    frame(40);
    frame(40);
    frame(44);  // wholly under the panel: nothing to draw again
    EXPECT_EQ(device.Names(), (Names{"copy layer"}));
    frame(80);  // out from under it: its new box is drawn
    EXPECT_EQ(device.Names(),
              (Names{"layer kept", "draw", "draw", "draw", "draw", "end layer", "copy layer"}));
    ASSERT_TRUE(device.calls[1].mesh.clip);  // the box's black fill
    EXPECT_EQ(device.calls[1].mesh.clip->x, 78.0f);
}

TEST(DrawListTest, ALayerThatNoLongerFitsTheWindowOrAFrameReadMidwayIsDrawnWhole) {
    RecordingDevice device;
    DrawList list(device);
    ModalFrame(list, 20);
    ModalFrame(list, 20);
    device.layerFits = false;  // resized
    ModalFrame(list, 20);
    EXPECT_EQ(device.Names(),
              (std::vector<std::string>{"copy layer", "draw", "draw", "draw", "draw", "draw"}));
    EXPECT_FALSE(list.UsedLayer());

    device.layerFits = true;
    ModalFrame(list, 20);
    ModalFrame(list, 20);
    EXPECT_TRUE(list.UsedLayer());
    list.BeginFrame();
    list.Draw(Quad(0, 0, kW, kH, kOpaque));
    list.ReadRegion({0, 0, kW, kH});  // post-processing reads the frame so far
    list.Draw(Quad(0, 0, kW, kH, nullptr, 0.5f));
    list.EndFrame();
    EXPECT_EQ(device.Names(), (std::vector<std::string>{"draw", "draw"}));
    EXPECT_FALSE(list.UsedLayer());
}

constexpr const char* kBar =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect width="40" height="20" fill="#ff0000"/></svg>)";

TEST(DrawListTest, APictureNeverDrawnBeforeIsShownWithItsFirstRaster) {
    TestWorld world;
    world.GetEngine().Module<RasterWorker>();
    const std::string svg = kBar;
    std::string error;
    const auto picture = Picture::FromFile("bar", Picture::Format::Svg, {svg.begin(), svg.end()}, error);
    ASSERT_TRUE(picture) << error;
    const std::shared_ptr<const Bitmap> placeholder = picture->RasterAt(40, 20);
    ASSERT_EQ(placeholder->Width(), 1);  // still being drawn on the worker

    RecordingDevice device;
    DrawList list(device);
    list.BeginFrame();
    list.Draw(Quad(0, 0, 40, 20, placeholder));
    list.EndFrame();
    ASSERT_EQ(device.calls.size(), 1u);
    const std::shared_ptr<const Bitmap>& shown = device.calls[0].mesh.bitmap;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Width(), 40);
    EXPECT_EQ(shown->Pixels()[0], 255);  // red, opaque
    world.Step();
    EXPECT_EQ(picture->RasterAt(40, 20), shown);  // and kept by the picture from the next frame
}

}  // namespace
}  // namespace Stage::RenderTest
