// default_identity_app: a second game on the engine's defaults, without an identity of its own.
// It keeps {"Second":true} as its profile in the framework's profile store, as any game would, so
// the identity test can run it beside lumbra against one per-user folder.

#include <memory>

#include "engine/app/RunApp.h"
#include "framework/storage/LocalDataMgr.h"

int main(int argc, char** argv) {
    Stage::App app;
    app.sourceAssets = LUMBRA_ASSET_DIR;
    app.setup = [](Stage::Engine&, const Stage::LaunchOptions&) {
        TrellEngine::LocalDataMgr::Instance()->Init();
        TrellEngine::LocalDataMgr::UpdateAction = [] {
            TrellEngine::LocalDataMgr::JsonData = R"({"Second":true})";
        };
        return std::unique_ptr<Stage::AppSession>();
    };
    return Stage::RunApp(argc, argv, app);
}
