#pragma once
// Sprite: a picture drawn in the world. Its size is the picture's pixels over
// Picture::PixelsPerUnit world units, scaled, rotated and placed by its transform, around a pivot
// (the centre by default). SVG pictures are rasterised at the size they cover on screen.

#include <memory>

#include "engine/render/Picture.h"
#include "engine/render/Tintable.h"

namespace Stage {

class Sprite : public Tintable, public PictureHolder {
public:
    std::shared_ptr<Picture> GetPicture() const override { return _picture; }
    /// Shared with the resource store and other holders; null draws nothing.
    void SetPicture(std::shared_ptr<Picture> picture) override { _picture = std::move(picture); }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The point the transform places, as a fraction of the size from the lower left.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    /// World units before the transform's scale (zero without a picture).
    Vec2 Size() const;

    void CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) override;
    SortKey DrawOrder() const override { return {_sortingOrder}; }
    bool CullBounds(WorldRect& bounds) const override;

private:
    std::shared_ptr<Picture> _picture;
    bool _flipX = false, _flipY = false;
    int _sortingOrder = 0;
    Vec2 _pivot{0.5f, 0.5f};
};

}  // namespace Stage
