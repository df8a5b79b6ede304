#pragma once
// RawImage: a picture drawn through a uv rectangle (video frames, scrolling backgrounds, pictures
// made in code). Without a picture it draws its colour.

#include <memory>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace Stage {

class RawImage : public Graphic {
public:
    std::shared_ptr<Picture> GetPicture() const { return _picture; }
    void SetPicture(std::shared_ptr<Picture> picture) { _picture = std::move(picture); }
    /// The part of the picture shown, in uv units (0..1, origin at the picture's lower left).
    Rect UvRect() const { return _uv; }
    void SetUvRect(Rect uv) { _uv = uv; }
    /// Sizes the UiRect to the shown part of the picture, in canvas units.
    void SetNativeSize();

protected:
    void BuildMesh(DrawMesh& mesh, float pixelsPerUnit) override;

private:
    std::shared_ptr<Picture> _picture;
    Rect _uv{0, 0, 1, 1};
};

}  // namespace Stage
