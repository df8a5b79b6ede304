#pragma once
// IController: marks the object that owns a behaviour tree; leaf actions reach their owner
// through it (and cast it to the owner's own kind).

namespace TrellEngine::AI {

class IController {
public:
    virtual ~IController() = default;

protected:
    IController() = default;
    IController(const IController&) = default;
    IController& operator=(const IController&) = default;
};

}  // namespace TrellEngine::AI
