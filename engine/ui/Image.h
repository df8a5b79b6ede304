#pragma once
// Image: a picture (or, without one, a plain rectangle in its colour) drawn in its UiRect.
// Simple images stretch the picture over the rectangle; filled images show only a fraction of it,
// cut horizontally or vertically from one side (progress bars). SVG pictures are rasterised at the
// size they are drawn on screen.

#include <memory>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace Stage {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };
/// Where a fill starts: Left/Bottom is 0, Right/Top is 1.
enum class FillOrigin { LeftOrBottom, RightOrTop };

class Image : public Graphic, public PictureHolder {
public:
    std::shared_ptr<Picture> GetPicture() const override { return _picture; }
    void SetPicture(std::shared_ptr<Picture> picture) override { _picture = std::move(picture); }
    /// Shown instead of the picture while set (picture-swap transitions use it, so the image's
    /// own picture stays what code and templates gave it).
    std::shared_ptr<Picture> OverridePicture() const { return _override; }
    void SetOverridePicture(std::shared_ptr<Picture> picture) { _override = std::move(picture); }
    /// The override picture when set, else the picture.
    std::shared_ptr<Picture> ShownPicture() const { return _override ? _override : _picture; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    /// 0..1 (clamped); only filled images use it.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Fits the picture inside the rectangle keeping its aspect ratio, centred on the pivot side.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    /// Sizes the UiRect to the picture's own size in canvas units (nothing without a picture).
    void SetNativeSize();

protected:
    void BuildMesh(DrawMesh& mesh, float pixelsPerUnit) override;

private:
    Rect DrawnRect() const;

    std::shared_ptr<Picture> _picture;
    std::shared_ptr<Picture> _override;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::LeftOrBottom;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

}  // namespace Stage
