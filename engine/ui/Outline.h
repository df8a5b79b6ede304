#pragma once
// Outline: a shadow in four diagonal directions, which outlines text.

#include "engine/ui/Shadow.h"

namespace Stage {

class Outline : public Shadow {
public:
    void ModifyMesh(DrawMesh& mesh) override;
};

}  // namespace Stage
