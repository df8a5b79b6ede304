#pragma once
// Scene: a named set of root objects. The engine keeps the loaded scenes and one persistent scene
// for objects that survive scene loads.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Stage {

class SceneObject;

class Scene : public Object {
public:
    explicit Scene(std::string name, bool persistent = false);
    ~Scene() override;

    bool IsPersistent() const { return _persistent; }
    std::vector<SceneObject*> Roots() const;
    std::size_t RootCount() const { return _roots.size(); }

private:
    friend class SceneObject;
    friend class Engine;

    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _persistent;
};

}  // namespace Stage
