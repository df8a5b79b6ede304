/*
 * Restyles materials from two sources, a ray cast each frame and the trigger callbacks. OnFrame
 * gathers the renderers hit in _currentRends, restores those in _lastRends that were not hit
 * again, then carries the new ones over and empties _currentRends. The trigger callbacks go
 * straight to SetAlpha and touch neither list. OnFirstFrame prepares both paths: it takes the
 * player from the parent and adds the trigger box.
 */
#include "framework/effects/SCameraTransparent.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "framework/events/EventControl.h"

namespace TrellEngine {
namespace {

// A reference whose renderer is gone yields null, so it cannot match the live renderer being
// looked for.
bool Holds(const std::vector<Stage::Ref<Stage::MeshRenderer>>& list, const Stage::MeshRenderer* renderer) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == renderer; });
}

}  // namespace

void SCameraTransparent::OnSetUp() {
    // Only an unset shader is looked up, so one assigned before set-up is kept.
    if (!TranShader) TranShader = Stage::FindShader("Legacy Shaders/Transparent/Diffuse");
    if (!OrginShader) OrginShader = Stage::FindShader("Mobile/Diffuse");
}

void SCameraTransparent::OnFirstFrame() {
    _transform = &GetTransform();
    _player = GetTransform().Parent();
    _currentRends.clear();
    _lastRends.clear();
    Owner().AddComponent<Stage::BoxCollider>()->SetIsTrigger(true);
}

void SCameraTransparent::SetAlpha(Stage::Transform* t, bool alpha) {
    if (!t) return;
    for (Stage::MeshRenderer* renderer : t->Owner().GetAllInDescendants<Stage::MeshRenderer>())
        for (const auto& material : renderer->Materials()) {
            if (!material) continue;
            material->SetColor(alpha ? color : Stage::Color::White());
            material->SetShader(alpha ? TranShader : OrginShader);
        }
}

void SCameraTransparent::OnTriggerStay(Stage::Collider& other) {
    SetAlpha(&other.GetTransform(), true);
}

void SCameraTransparent::OnTriggerExit(Stage::Collider& other) {
    SetAlpha(&other.GetTransform(), false);
}

void SCameraTransparent::OnFrame() {
    Stage::Transform* self = _transform.Get();
    Stage::Transform* player = _player.Get();
    if (!self || !player) return;
    const Stage::Vec3 from = self->Position();
    const Stage::Vec3 direction = player->Position() + RayOffset - from;
    // With the aimed point 10 units away and DistancePercent at 95, the ray is 10 * 95 / 100 = 9.5
    // units long and stops 0.5 short of it.
    const float length = direction.Length() * DistancePercent / 100;
    auto& physics = Stage::Engine::Current().Module<Stage::PhysicsWorld3D>();
    for (const Stage::RaycastHit& hit : physics.RaycastAll({from, direction}, length)) {
        if (!hit.collider || &hit.collider->Owner() == &Owner()) continue;  // our own trigger box
        SetAlpha(hit.GetTransform(), true);
        auto* renderer = hit.collider->Owner().Get<Stage::MeshRenderer>();
        if (renderer && !Holds(_currentRends, renderer)) _currentRends.emplace_back(renderer);
    }
    // Walks backwards so that an erase shifts only entries already visited. A renderer destroyed
    // in the meantime is dropped without a restore.
    for (std::size_t i = _lastRends.size(); i-- > 0;) {
        Stage::MeshRenderer* renderer = _lastRends[i].Get();
        if (renderer && Holds(_currentRends, renderer)) continue;
        if (renderer) SetAlpha(&renderer->GetTransform(), false);
        _lastRends.erase(_lastRends.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& renderer : _currentRends)
        if (!Holds(_lastRends, renderer.Get())) _lastRends.push_back(renderer);
    _currentRends.clear();
}

void SCameraTransparent::OnTearDown() {
    EventControl::RemvoeListener(this);
}

}  // namespace TrellEngine
