#pragma once
// DoufuTriger: remembers the girl that was playing when it was made; nothing more.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Mirel {

class Girl;

class DoufuTriger : public Stage::Component {
public:
    Stage::Ref<Girl> girl;

protected:
    void OnSetUp() override;
};

}  // namespace Mirel
