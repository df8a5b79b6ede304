/*
 * Answers pointer and picking questions by casting rays into the 3D physics world. The mouse forms
 * supply the main camera and the current mouse position, then forward to the camera forms. Those
 * go through Cast, which turns the screen point into a ray, while the forms given a ray query the
 * physics world directly. Layer arguments pass through LayerSelection on either path. No results
 * are kept between calls.
 */
#include "framework/scene/Utility.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace TrellEngine {
namespace {

constexpr std::uint32_t kDefault = Stage::PhysicsWorld3D::DefaultRaycastLayers;

// Looked up on each call rather than cached, so a query goes to the physics world of the engine
// that is current at that moment.
Stage::PhysicsWorld3D& Physics() {
    return Stage::Engine::Current().Module<Stage::PhysicsWorld3D>();
}

Stage::Vec3 MousePoint() {
    const Stage::Vec2 p = Stage::Input::MousePosition();
    return {p.x, p.y, 0};
}

}  // namespace

// Touch takes precedence: while a finger is down the mouse is not consulted. The touch branch
// answers for as long as the touch lasts, the mouse branch only in the frame of the press, so a
// held button gives false. Without a current event system the result is false.
bool Utility::IsPointerOverGameObject() const {
    const Stage::EventSystem* events = Stage::EventSystem::Current();
    if (Stage::Input::TouchCount() > 0)
        return events && events->IsPointerOverObject(Stage::Input::GetTouch(0).fingerId);
    if (!Stage::Input::GetMouseButtonDown(0)) return false;
    return events && events->IsPointerOverObject(-1);
}

// With bOperation, 8 becomes 1 << 8 = 256, which is layer 8; without it, 8 is already a mask and
// selects layer 3 alone. For layer numbers, 33 wraps to layer 1 and -1 to layer 31; the unsigned 1
// keeps the shift into the top bit well defined.
std::uint32_t Utility::LayerSelection(int layerMask, bool bOperation) {
    // A layer number shifts like a 32-bit shift count: only its low five bits count.
    return bOperation ? 1u << (static_cast<unsigned>(layerMask) & 31u)
                      : static_cast<std::uint32_t>(layerMask);
}

bool Utility::Cast(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance, std::uint32_t mask,
                   Stage::RaycastHit& hit) {
    // Cleared before the camera test, so a null camera leaves an empty hit and not the caller's
    // old one. Only x and y of the screen point go into the ray; its z is dropped.
    hit = {};
    if (!camera) return false;
    return Physics().Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y}), maxDistance, hit,
                             mask);
}

Stage::Transform* Utility::GetRaycastHitTarget(Stage::Camera* camera, Stage::Vec3 screenPoint,
                                               float maxDistance) {
    Stage::RaycastHit hit;
    return Cast(camera, screenPoint, maxDistance, kDefault, hit) ? hit.GetTransform() : nullptr;
}

Stage::Transform* Utility::GetRaycastHitTarget(Stage::Camera* camera, Stage::Vec3 screenPoint,
                                               float maxDistance, int layerMask, bool bOperation) {
    Stage::RaycastHit hit;
    return Cast(camera, screenPoint, maxDistance, LayerSelection(layerMask, bOperation), hit)
               ? hit.GetTransform()
               : nullptr;
}

Stage::Transform* Utility::GetRaycastHitTargetByMousePoint(float distance) {
    return GetRaycastHitTarget(Stage::Camera::Main(), MousePoint(), distance);
}

// Here the mask comes before the distance, the reverse of the camera form. Both are numbers that
// convert silently, so swapped arguments would still compile.
Stage::Transform* Utility::GetRaycastHitTargetByMousePoint(int layerMask, float distance, bool bOperation) {
    return GetRaycastHitTarget(Stage::Camera::Main(), MousePoint(), distance, layerMask, bOperation);
}

// The found flag is dropped, so a miss looks the same as a hit at the origin; callers that must
// tell them apart need the bool form.
Stage::Vec3 Utility::GetRaycastHitPoint(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance) {
    Stage::Vec3 point;
    GetRaycastHitPoint(camera, screenPoint, maxDistance, point);
    return point;
}

Stage::Vec3 Utility::GetRaycastHitPoint(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance,
                                        int layerMask, bool bOperation) {
    Stage::Vec3 point;
    GetRaycastHitPoint(camera, screenPoint, maxDistance, point, layerMask, bOperation);
    return point;
}

bool Utility::GetRaycastHitPoint(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance,
                                 Stage::Vec3& outPoint) {
    Stage::RaycastHit hit;
    const bool found = Cast(camera, screenPoint, maxDistance, kDefault, hit);
    // Written on a miss too, so a caller's earlier point does not survive a failed query.
    outPoint = found ? hit.point : Stage::Vec3{};
    return found;
}

bool Utility::GetRaycastHitPoint(Stage::Camera* camera, Stage::Vec3 screenPoint, float maxDistance,
                                 Stage::Vec3& outPoint, int layerMask, bool bOperation) {
    Stage::RaycastHit hit;
    const bool found = Cast(camera, screenPoint, maxDistance, LayerSelection(layerMask, bOperation), hit);
    outPoint = found ? hit.point : Stage::Vec3{};
    return found;
}

Stage::Vec3 Utility::GetRaycastHitPointByMousePoint(float distance) {
    return GetRaycastHitPoint(Stage::Camera::Main(), MousePoint(), distance);
}

Stage::Vec3 Utility::GetRaycastHitPointByMousePoint(int layerMask, float distance, bool bOperation) {
    return GetRaycastHitPoint(Stage::Camera::Main(), MousePoint(), distance, layerMask, bOperation);
}

bool Utility::GetRaycastHit(const Stage::Ray& ray, float maxDistance, Stage::RaycastHit& outHit) {
    return Physics().Raycast(ray, maxDistance, outHit);
}

bool Utility::GetRaycastHit(const Stage::Ray& ray, float maxDistance, Stage::RaycastHit& outHit,
                            int layerMask, bool bOperation) {
    return Physics().Raycast(ray, maxDistance, outHit, LayerSelection(layerMask, bOperation));
}

Stage::RaycastHit Utility::GetRaycastHit(const Stage::Ray& ray, float maxDistance) {
    Stage::RaycastHit hit;
    GetRaycastHit(ray, maxDistance, hit);
    return hit;
}

Stage::RaycastHit Utility::GetRaycastHit(const Stage::Ray& ray, float maxDistance, int layerMask,
                                         bool bOperation) {
    Stage::RaycastHit hit;
    GetRaycastHit(ray, maxDistance, hit, layerMask, bOperation);
    return hit;
}

}  // namespace TrellEngine
