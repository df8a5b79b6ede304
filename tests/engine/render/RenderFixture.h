#pragma once
// A small headless screen (100 × 200 pixels) drawn by the offscreen software device, a camera
// showing 100 pixels per world unit centred on the origin, and helpers to make flat pictures and
// read pixels back.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"

namespace Stage::RenderTest {

using Rgba = std::array<int, 4>;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGrey{128, 128, 128, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

inline Color ToColor(Rgba c) {
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

/// A w × h picture of one colour (a bitmap picture: drawn at its own pixels).
inline std::shared_ptr<Picture> Flat(Rgba c, int w = 10, int h = 10) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                 static_cast<std::uint8_t>(c[2]), static_cast<std::uint8_t>(c[3])});
    return Picture::FromBitmap("flat", std::make_shared<Bitmap>(w, h, std::move(rgba)));
}

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : world(Options()), render(world.GetEngine().Module<RenderSystem>()) {
        SceneObject* eye = SceneObject::Create("Main Camera");
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographicSize(1.0f);  // 200 pixels tall: 100 pixels per unit
        camera->SetBackground(ToColor(kGrey));
    }

    static TestWorld::Options Options() {
        TestWorld::Options o;
        o.screenWidth = 100;
        o.screenHeight = 200;
        return o;
    }

    /// A sprite of a flat picture at a world position (10 × 10 pixels on screen by default).
    Sprite* AddSprite(const std::string& name, Rgba c, Vec2 at, int order = 0,
                      SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->GetTransform().SetPosition({at.x, at.y, 0});
        Sprite* sprite = object->AddComponent<Sprite>();
        sprite->SetPicture(Flat(c));
        sprite->SetSortingOrder(order);
        return sprite;
    }

    /// Renders one frame and returns the pixel at (x, y), origin top left.
    Rgba Frame(int x, int y) {
        world.Step();
        return Pixel(x, y);
    }
    Rgba Pixel(int x, int y) {
        const std::vector<std::uint8_t> pixels = render.ReadPixels();
        const std::size_t at = (static_cast<std::size_t>(y) * render.ScreenWidth() + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }

    TestWorld world;
    RenderSystem& render;
    Camera* camera = nullptr;
};

}  // namespace Stage::RenderTest
