#pragma once
// Utility: pointer and 3D ray queries. The ray forms cast through the 3D physics world; those with
// (layerMask, bOperation) select layers: with bOperation, layerMask is one layer number (taken
// modulo 32), otherwise a bit mask of layers; the others use the default selection (every layer
// but "Ignore Raycast"). Misses give null, the zero vector, false or an empty hit. Main thread.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics3d/PhysicsTypes3D.h"

namespace Stage {
class Camera;
class Transform;
}  // namespace Stage

namespace TrellEngine {

class Utility {
public:
    /// With a touch: whether the first touch is over a UI element. Without: whether the left
    /// mouse button went down this frame over a UI element.
    bool IsPointerOverGameObject() const;

    /// The layer mask a (layerMask, bOperation) pair selects.
    static std::uint32_t LayerSelection(int layerMask, bool bOperation);

    static Stage::Transform* GetRaycastHitTarget(Stage::Camera* camera, Stage::Vec3 screenPoint,
                                                 float maxDistance);
    static Stage::Transform* GetRaycastHitTarget(Stage::Camera* camera, Stage::Vec3 screenPoint,
                                                 float maxDistance, int layerMask, bool bOperation);
    static Stage::Transform* GetRaycastHitTargetByMousePoint(float distance);
    static Stage::Transform* GetRaycastHitTargetByMousePoint(int layerMask, float distance, bool bOperation);

    static Stage::Vec3 GetRaycastHitPoint(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance);
    static Stage::Vec3 GetRaycastHitPoint(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance,
                                          int layerMask, bool bOperation);
    static bool GetRaycastHitPoint(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance,
                                   Stage::Vec3& outPoint);
    static bool GetRaycastHitPoint(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance,
                                   Stage::Vec3& outPoint, int layerMask, bool bOperation);
    static Stage::Vec3 GetRaycastHitPointByMousePoint(float distance);
    static Stage::Vec3 GetRaycastHitPointByMousePoint(int layerMask, float distance, bool bOperation);

    static bool GetRaycastHit(const Stage::Ray& ray, float maxDistance, Stage::RaycastHit& outHit);
    static bool GetRaycastHit(const Stage::Ray& ray, float maxDistance, Stage::RaycastHit& outHit,
                              int layerMask, bool bOperation);
    static Stage::RaycastHit GetRaycastHit(const Stage::Ray& ray, float maxDistance);
    static Stage::RaycastHit GetRaycastHit(const Stage::Ray& ray, float maxDistance, int layerMask,
                                           bool bOperation);

private:
    static bool Cast(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance, std::uint32_t mask,
                     Stage::RaycastHit& hit);
};

}  // namespace TrellEngine
