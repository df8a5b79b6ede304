#pragma once
// SCameraTransparent: on a camera that follows a player (the camera's parent), makes the meshes
// between the camera and the player see-through. Each frame it casts a ray from the camera most
// of the way to the player and turns every mesh it hits see-through; meshes no longer hit get
// their plain look back, each exactly once. Meshes inside the camera's own trigger box are
// see-through while they stay there.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Stage {
class Collider;
class MeshRenderer;
class Shader;
class Transform;
}  // namespace Stage

namespace TrellEngine {

class SCameraTransparent : public Stage::Component {
public:
    /// The tint of see-through materials: (112, 124, 174, 61) in 8-bit channels.
    Stage::Color color{112 / 255.0f, 124 / 255.0f, 174 / 255.0f, 61 / 255.0f};
    /// How much of the way from the camera to the player the ray covers, in percent.
    float DistancePercent = 95;
    /// Added to the player's position to aim the ray.
    Stage::Vec3 RayOffset;
    std::shared_ptr<Stage::Shader> TranShader;
    std::shared_ptr<Stage::Shader> OrginShader;

    /// Gives every material of the mesh renderers on `t` and below (the renderers' own copies)
    /// the see-through tint and shader (`alpha`) or white and the plain shader.
    void SetAlpha(Stage::Transform* t, bool alpha);

    /// Renderers made see-through and not yet restored.
    const std::vector<Stage::Ref<Stage::MeshRenderer>>& LastRends() const { return _lastRends; }

protected:
    void OnSetUp() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerStay(Stage::Collider& other) override;
    void OnTriggerExit(Stage::Collider& other) override;
    void OnTearDown() override;

private:
    Stage::Ref<Stage::Transform> _transform;
    Stage::Ref<Stage::Transform> _player;
    std::vector<Stage::Ref<Stage::MeshRenderer>> _currentRends;
    std::vector<Stage::Ref<Stage::MeshRenderer>> _lastRends;
};

}  // namespace TrellEngine
