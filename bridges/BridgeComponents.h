#pragma once
// Registers the bridges' components that scenes and templates name.

namespace TrellEngine {
void RegisterBridgeComponents();
}
