#pragma once
// LineRenderer: a polyline of points drawn with a width (trails and guides). Points are in world
// space, or in the object's own space when UseWorldSpace() is off. The width and the colour run
// from the first point's values to the last point's; joins are mitred (capped at twice the width).

#include <vector>

#include "engine/render/Tintable.h"

namespace Stage {

class LineRenderer : public Tintable {
public:
    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    std::size_t PointCount() const { return _points.size(); }
    /// Sets one point; an index past the end is ignored.
    void SetPoint(std::size_t index, Vec3 point) {
        if (index < _points.size()) _points[index] = point;
    }

    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    /// The same width along the whole line.
    void SetWidth(float width) { _startWidth = _endWidth = width; }
    void SetWidths(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    /// Colours along the line; both are multiplied by the tint (GetColor()).
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) override;
    SortKey DrawOrder() const override { return {_sortingOrder}; }

private:
    std::vector<Vec3> _points;
    float _startWidth = 0.1f, _endWidth = 0.1f;
    Color _startColor = Color::White(), _endColor = Color::White();
    bool _useWorldSpace = true;
    int _sortingOrder = 0;
};

}  // namespace Stage
