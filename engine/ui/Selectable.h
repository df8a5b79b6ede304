#pragma once
// Selectable: the base of every interactive widget. It tracks hover, press and selection from
// pointer events and shows its state through a transition on its target graphic: a colour tint
// (cross-faded), a picture swap on an Image, or nothing.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Picture.h"
#include "engine/ui/EventHandlers.h"

namespace Stage {

class Graphic;
class Image;

enum class Transition { None, ColorTint, PictureSwap };

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of unscaled time
};

/// The pictures of a picture-swap transition; a null entry shows the image's own picture.
struct PictureState {
    std::shared_ptr<Picture> highlighted;
    std::shared_ptr<Picture> pressed;
    std::shared_ptr<Picture> selected;
    std::shared_ptr<Picture> disabled;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    /// A widget that is not interactable ignores pointers and keys and shows its disabled state.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable and on an active object.
    bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const PictureState& Pictures() const { return _pictures; }
    void SetPictures(const PictureState& pictures);
    /// The graphic the transition works on; set-up takes the graphic on its object when empty.
    Graphic* TargetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    /// The target graphic as an image, or null.
    Image* GetImage() const;

    SelectionState CurrentState() const;
    bool IsPressed() const { return _pressed && _hovered; }
    bool IsHovered() const { return _hovered; }
    /// Makes this the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    /// Template field access (the fields are resolved before set-up).
    Ref<Graphic>& TargetGraphicRef() { return _target; }

protected:
    void OnSetUp() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Applies the current state's look; `instant` skips the fade.
    void UpdateTransition(bool instant);

private:
    void ShowPicture(const std::shared_ptr<Picture>& picture);
    Color StateColor(SelectionState state) const;

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    PictureState _pictures;
    Ref<Graphic> _target;
    bool _hovered = false;
    bool _pressed = false;
    bool _selected = false;
};

}  // namespace Stage
