#pragma once
// The framework's own event keys.

namespace TrellEngine {

class KEvent {
public:
    /// Sent with the panel object when a child panel is created by the untyped creation operation.
    static constexpr const char* AddLuaComponent = "AddLuaComponent";
};

}  // namespace TrellEngine
