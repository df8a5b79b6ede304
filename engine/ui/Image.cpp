/*
 * Turns a picture and a rectangle into one textured quad, or a plain coloured one when there is no
 * picture. BuildMesh takes the rectangle from DrawnRect, which may shrink it to the picture's
 * aspect, cuts it by the fill settings and asks the picture for a raster of matching pixel size.
 * SetNativeSize works the other way and sizes the rectangle from the picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Stage {
namespace {

// Rounds up and never returns less than 1, with the sign dropped. The small slack absorbs float
// error: 64.0005 pixels gives 64, not 65.
int PixelsFor(float units, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::ceil(std::fabs(units * pixelsPerUnit) - 1e-3f)));
}

/// Canvas units per picture pixel: pictures are authored at Picture::PixelsPerUnit, canvases
/// count their reference pixels per unit.
float UnitsPerPicturePixel(const SceneObject& object) {
    // Stays in force when the object has no canvas or the canvas's object has no scaler.
    float reference = 100.0f;
    if (const Canvas* canvas = Canvas::Of(object))
        if (const auto* scaler = canvas->Owner().Get<CanvasScaler>())
            reference = scaler->ReferencePixelsPerUnit();
    return reference / Picture::PixelsPerUnit;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    const std::shared_ptr<Picture> picture = ShownPicture();
    UiRect* rect = GetUiRect();
    if (!picture || rect == nullptr) return;
    const float k = UnitsPerPicturePixel(Owner());
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, static_cast<float>(picture->Width()) * k);
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, static_cast<float>(picture->Height()) * k);
}

Rect Image::DrawnRect() const {
    Rect r = LocalRect();
    const std::shared_ptr<Picture> picture = ShownPicture();
    // The size checks also protect the divisions below from zero.
    if (!_preserveAspect || !picture || picture->Width() <= 0 || picture->Height() <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    const Vec2 pivot = GetUiRect() ? GetUiRect()->Pivot() : Vec2{0.5f, 0.5f};
    // The spare space is shared out by the pivot. A square picture in a 200 × 100 rectangle has 2
    // > 1, so the width becomes 100 and x moves by 100 × 0.5 = 50 for a centred pivot.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::BuildMesh(DrawMesh& mesh, float pixelsPerUnit) {
    const Rect r = DrawnRect();
    if (r.width == 0 || r.height == 0) return;
    // Fractions of the rectangle (and of the picture) shown, bottom-up.
    float fx0 = 0, fx1 = 1, fy0 = 0, fy1 = 1;
    if (_type == ImageType::Filled) {
        if (_fillAmount <= 0) return;
        const bool fromEnd = _fillOrigin == FillOrigin::RightOrTop;
        // lo and hi alias the bounds of the axis being cut; the other axis keeps 0..1. A
        // horizontal fill of 0.25 from RightOrTop sets fx0 to 0.75 and leaves fx1 at 1, so the
        // right quarter shows.
        float& lo = _fillMethod == FillMethod::Horizontal ? fx0 : fy0;
        float& hi = _fillMethod == FillMethod::Horizontal ? fx1 : fy1;
        if (fromEnd)
            lo = 1 - _fillAmount;
        else
            hi = _fillAmount;
    }
    // The raster size comes from the whole rectangle, not the filled part, so a moving progress
    // bar does not change the size requested.
    const std::shared_ptr<Picture> picture = ShownPicture();
    if (picture)
        mesh.bitmap =
            picture->RasterAt(PixelsFor(r.width, pixelsPerUnit), PixelsFor(r.height, pixelsPerUnit));
    // Corners and uv use the same fractions, so a partial fill crops the picture instead of
    // squeezing it.
    const Vec2 ll{r.x + r.width * fx0, r.y + r.height * fy0};
    const Vec2 ur{r.x + r.width * fx1, r.y + r.height * fy1};
    // Bitmap rows run top first, so v grows downwards.
    mesh.AddQuad(ll, {ur.x, ll.y}, ur, {ll.x, ur.y}, DrawnColor(), {fx0, 1 - fy0}, {fx1, 1 - fy1});
}

}  // namespace Stage
