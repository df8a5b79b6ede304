#include "framework/ai/BehaviorTreeBuilder.h"

#include <string>

#include "framework/log/Log.h"

namespace TrellEngine::AI {

const BehaviorPtr& BehaviorTreeBuilder::SetRoot(BehaviorPtr root) {
    _root = std::move(root);
    return _root;
}

void BehaviorTreeBuilder::Tick() {
    if (!_root) {
        Log::Error("行为树根节点不能为空");
        return;
    }
    if (!_root->IsTerminated()) {
        _isLog = true;
        _root->Tick();
        return;
    }
    if (!_isLog) return;
    _isLog = false;
    Log::Debug(std::string("行为树执行完成,状态为") + StatusName(_root->NowStatus));
    // A copy: the callback may replace the root or destroy this builder's owner.
    if (std::function<void()> callback = TerminatedCallback) callback();
}

}  // namespace TrellEngine::AI
