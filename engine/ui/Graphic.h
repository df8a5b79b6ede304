#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, text). A graphic builds
// its mesh in its UiRect's local units each frame, lets the mesh modifiers on its object change
// it, then hands it to the renderer in world space, clipped by the nearest RectClip above it.
//
// The drawn colour is the graphic's colour (Tintable: tweens and animations fade it) times a
// transition tint that selectables and toggles cross-fade.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/Tintable.h"
#include "engine/ui/UiRect.h"

namespace Stage {

class Canvas;
class Camera;

class Graphic : public Tintable {
public:
    /// Whether pointers hit this graphic; off lets them pass through to what is underneath.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The UiRect of its object; a graphic under a plain transform lays out in a 100 × 100 box
    /// around its position.
    UiRect* GetUiRect() const;
    Rect LocalRect() const;
    Canvas* GetCanvas() const;

    /// Cross-fades the transition tint (multiplied with the colour) over `duration` seconds of
    /// unscaled time; 0 is immediate.
    void CrossFadeColor(Color target, float duration);
    /// Cross-fades the tint's alpha alone.
    void CrossFadeAlpha(float alpha, float duration);
    Color TintColor() const { return _tint; }
    float TintAlpha() const { return _alphaTint.a; }
    /// GetColor() × TintColor(), alpha also × TintAlpha().
    Color DrawnColor() const;

    /// Whether a screen point (lower left origin) hits this graphic: inside its rectangle and
    /// inside any clip above it. Subclasses may refine the shape.
    virtual bool HitTest(Vec2 screen, const Camera* camera) const;

    /// The local meshes as they will be drawn: built, then changed by the mesh modifiers of its
    /// object (each modifier sees each part). `pixelsPerUnit` is screen pixels per local unit
    /// (pictures and glyphs are rasterised for it). Most graphics make one part; a text whose
    /// glyphs sit in several atlases (rich-text sizes) makes one per atlas.
    std::vector<DrawMesh> BuildModifiedMeshes(float pixelsPerUnit);
    /// The first part of BuildModifiedMeshes, or an empty mesh.
    DrawMesh BuildModifiedMesh(float pixelsPerUnit);

    void CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) override;
    /// The canvas's sorting order.
    SortKey DrawOrder() const override;

protected:
    /// Appends the graphic's own geometry in local units. The drawn colour is DrawnColor().
    virtual void BuildMesh(DrawMesh& mesh, float pixelsPerUnit) = 0;
    /// The parts of the mesh; by default the one BuildMesh makes.
    virtual void BuildMeshParts(std::vector<DrawMesh>& parts, float pixelsPerUnit);
    /// Takes its canvas's layer. Subclasses that override it call it first.
    void OnSetUp() override;
    void OnFrame() override;

private:
    struct Fade {
        Color from, to;
        float elapsed = 0, duration = 0;
        bool active = false;
    };
    static void Advance(Fade& fade, Color& value, float dt);

    bool _raycastTarget = true;
    Color _tint = Color::White();
    Color _alphaTint = Color::White();  // CrossFadeAlpha works on its alpha
    Fade _fade;
    Fade _alphaFade;
};

}  // namespace Stage
