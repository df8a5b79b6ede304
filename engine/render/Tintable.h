#pragma once
// Tintable: a renderable with a colour (sprites, world text, UI graphics). Fades and colour
// animations work on this, whatever the kind of renderable.

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace Stage {

class Tintable : public Renderable {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

private:
    Color _color = Color::White();
};

}  // namespace Stage
