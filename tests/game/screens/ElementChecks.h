#pragma once
// Element probes for screen pictures: where named elements and the girl lie on the screen, so a
// picture can assert that elements stay within it, texts fit their boxes and the score stays
// clear of her.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementProbe.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Mirel::Testing {

/// A box in screen pixels, origin bottom left.
struct ScreenBox {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool Meets(const ScreenBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    void Grow(float x, float y) {
        left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y),
        top = std::max(top, y);
    }
};

inline ScreenBox BoxOf(const Stage::UiRect& rect) {
    const auto corners = rect.WorldCorners();
    const Stage::Canvas* canvas = Stage::Canvas::Of(rect.Owner());
    const Stage::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const auto screen = [camera](Stage::Vec3 p) {
        return camera ? camera->WorldToScreenPoint(p) : Stage::Vec2{p.x, p.y};
    };
    const Stage::Vec2 first = screen(corners[0]);
    ScreenBox box{first.x, first.y, first.x, first.y};
    for (const Stage::Vec3& c : corners) {
        const Stage::Vec2 p = screen(c);
        box.Grow(p.x, p.y);
    }
    return box;
}

/// The screen box of every active sprite below `root`, through the game camera.
inline ScreenBox SpritesBox(const Stage::SceneObject& root) {
    const Stage::Camera* camera = Stage::Camera::Main();
    ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    if (!camera) return box;
    for (const Stage::Sprite* s : root.GetAllInDescendants<Stage::Sprite>(false)) {
        if (!s->Owner().ActiveInHierarchy() || !s->GetPicture()) continue;
        const Stage::Vec3 at = s->GetTransform().Position(), scale = s->GetTransform().LossyScale();
        const float w = s->Size().x * scale.x, h = s->Size().y * scale.y;
        const float x0 = at.x - s->Pivot().x * w, y0 = at.y - s->Pivot().y * h;
        for (const Stage::Vec3 p : {Stage::Vec3{x0, y0, 0}, Stage::Vec3{x0 + w, y0 + h, 0}}) {
            const Stage::Vec2 q = camera->WorldToScreenPoint(p);
            box.Grow(q.x, q.y);
        }
    }
    return box;
}

/// Each active element named in `names` lies wholly within the screen.
inline void ExpectOnScreen(std::initializer_list<const char*> names) {
    const Stage::Engine& engine = Stage::Engine::Current();
    const auto w = static_cast<float>(engine.ScreenWidth()), h = static_cast<float>(engine.ScreenHeight());
    for (const char* name : names) {
        for (const Stage::UiRect* rect : Stage::ElementProbe::FindActive(name)) {
            const ScreenBox b = BoxOf(*rect);
            EXPECT_TRUE(b.left >= -1 && b.bottom >= -1 && b.right <= w + 1 && b.top <= h + 1)
                << name << " at " << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top;
        }
    }
}

/// Every active text below `root` fits its box: nothing is cut off.
inline void ExpectTextsFit(const Stage::SceneObject& root) {
    for (const Stage::Text* text : root.GetAllInDescendants<Stage::Text>(false)) {
        if (!text->Owner().ActiveInHierarchy() || text->GetText().empty()) continue;
        const auto* rect = dynamic_cast<const Stage::UiRect*>(&text->GetTransform());
        if (!rect) continue;
        EXPECT_LE(text->PreferredWidth(), rect->Size().x + 1)
            << text->Owner().Name() << ": " << text->GetText();
        EXPECT_LE(text->PreferredHeight(), rect->Size().y + 1)
            << text->Owner().Name() << ": " << text->GetText();
    }
}

}  // namespace Mirel::Testing
