#include "framework/ai/CharacterMove.h"

#include "engine/core/Time.h"

namespace TrellEngine::Character {

void CharacterMove::OnFrame() {
    Stage::Transform* target = TrTarget.Get();
    if (!target) return;
    Stage::Transform& self = GetTransform();
    // From the object to the target, so it walks toward it wherever the two stand.
    const Stage::Vec3 offset = target->Position() - self.Position();
    const float length = offset.Length();
    if (length <= 0.0f) return;
    const float stride = Stage::Time::Delta() * Speed;
    if (stride >= length) {
        self.SetPosition(target->Position());
        return;
    }
    self.SetPosition(self.Position() + offset / length * stride);
}

}  // namespace TrellEngine::Character
