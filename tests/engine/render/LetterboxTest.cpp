// Letterbox arithmetic of the window back end: where the screen sits in a window of any shape,
// how window points map back onto the screen, and the size of a new window.
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace Stage {
namespace {

TEST(Letterbox, FitsTheScreenCentredWithBarsOnTheSidesThatDoNotFit) {
    struct Case {
        int windowW, windowH;
        LetterboxRect expected;
    };
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280}},
        {1000, 1000, {218.75f, 0, 562.5f, 1000}},  // square: bars left and right
        {360, 1280, {0, 320, 360, 640}},           // tall: bars above and below
        {1440, 2560, {0, 0, 1440, 2560}},
        {0, 500, {0, 0, 0, 0}},  // minimised
    };
    for (const Case& c : cases) {
        const LetterboxRect box = FitLetterbox(720, 1280, c.windowW, c.windowH);
        EXPECT_FLOAT_EQ(box.x, c.expected.x) << c.windowW << "x" << c.windowH;
        EXPECT_FLOAT_EQ(box.y, c.expected.y) << c.windowW << "x" << c.windowH;
        EXPECT_FLOAT_EQ(box.width, c.expected.width) << c.windowW << "x" << c.windowH;
        EXPECT_FLOAT_EQ(box.height, c.expected.height) << c.windowW << "x" << c.windowH;
    }
}

TEST(Letterbox, WindowPointsMapOntoTheDesignScreenWithYUp) {
    const LetterboxRect box = FitLetterbox(720, 1280, 1000, 1000);
    EXPECT_EQ(WindowToScreen({500, 500}, box, 720, 1280), (Vec2{360, 640}));
    EXPECT_EQ(WindowToScreen({218.75f, 0}, box, 720, 1280), (Vec2{0, 1280}));  // the window's top
    EXPECT_EQ(WindowToScreen({781.25f, 1000}, box, 720, 1280), (Vec2{720, 0}));
    EXPECT_LT(WindowToScreen({100, 500}, box, 720, 1280).x, 0);  // on the left bar
    const LetterboxRect same = FitLetterbox(720, 1280, 720, 1280);
    EXPECT_EQ(WindowToScreen({12, 34}, same, 720, 1280), (Vec2{12, 1246}));
}

TEST(Letterbox, NewWindowsKeepTheAspectAndFitTheDisplay) {
    int w = 0, h = 0;
    FitWindowToDisplay(720, 1280, 1920, 1080, 0.92f, w, h);
    EXPECT_EQ(w, 558);
    EXPECT_EQ(h, 993);
    FitWindowToDisplay(720, 1280, 2160, 3840, 1.0f, w, h);
    EXPECT_EQ(w, 2160);
    EXPECT_EQ(h, 3840);
    FitWindowToDisplay(1080, 2340, 0, 0, 0.9f, w, h);  // no display facts: the screen's own size
    EXPECT_EQ(w, 1080);
    EXPECT_EQ(h, 2340);
}

}  // namespace
}  // namespace Stage
