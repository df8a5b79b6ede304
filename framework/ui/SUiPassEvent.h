#pragma once
// SUiPassEvent: lets pointer down, up and click on its element also reach every other element
// under the pointer (each on the element itself, not its parents), so an overlay does not swallow
// taps meant for the buttons underneath.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace TrellEngine::UI {

class SUiPassEvent : public Stage::Component,
                     public Stage::PointerClickHandler,
                     public Stage::PointerDownHandler,
                     public Stage::PointerUpHandler {
public:
    void OnPointerClick(Stage::PointerEventData& data) override;
    void OnPointerDown(Stage::PointerEventData& data) override;
    void OnPointerUp(Stage::PointerEventData& data) override;

private:
    enum class Kind { Down, Up, Click };
    void Pass(Stage::PointerEventData& data, Kind kind);

    bool _passing = false;  // two pass-through elements over each other must not bounce forever
};

}  // namespace TrellEngine::UI
