/*
 * Runs the game for the one engine allowed at a time: it owns the scenes, the modules, the
 * scheduler and the component lists, and moves them through a fixed order of phases in each frame.
 * Components register once and are then reached through weak references in per-call-in lists,
 * which drop those that are dead, inactive or not interested. Destruction and scene loads are
 * queued while call-ins run and applied at the end of the frame, so an object stays in place until
 * the code using it has returned. Many loops here fix their count first and index the list,
 * because the calls they make may add to it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/CallIns.h"
#include "engine/core/Console.h"
#include "engine/core/EngineScoped.h"
#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/internal/ApplicationEvents.h"
#include "engine/core/internal/SceneLoader.h"
#include "engine/core/internal/Scheduler.h"
#include "engine/platform/Platform.h"
#include "engine/platform/internal/PlatformPaths.h"
#include "engine/routine/AsyncOperation.h"

namespace Stage {
namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kMaxMeasuredDelta = 0.25;
}  // namespace

struct Engine::PendingLoad {
    std::string name;
    SceneLoadMode mode;
    // Null for LoadScene, which has no one to report to. ApplyPendingSceneLoads uses it unchecked
    // while framesLeft is above 0, so a load that waits must carry an operation.
    std::shared_ptr<AsyncOperation> operation;
    int framesLeft;  // frame ends to wait before the scene is put in place
};

// Fills the empty fields in order, as the window title borrows the application name resolved just
// before it. With every field empty and a program file called runner, both the application and the
// title become "runner"; "StageApp" stands in when the program has no name.
AppIdentity ResolvedIdentity(const AppIdentity& identity) {
    AppIdentity resolved = identity;
    if (resolved.organisation.empty()) resolved.organisation = AppIdentity{}.organisation;
    if (resolved.application.empty()) {
        const std::string program = ExecutablePath().filename().string();
        resolved.application = program.empty() ? "StageApp" : program;
    }
    if (resolved.windowTitle.empty()) resolved.windowTitle = resolved.application;
    return resolved;
}

Engine::Engine(EngineOptions options)
    : _options(std::move(options)),
      _clock(std::make_unique<SystemClock>()),
      _scheduler(std::make_shared<Scheduler>()),
      _types(std::make_unique<TypeRegistry>()),
      _persistent(std::make_unique<Scene>("Persistent", true)) {
    // Thrown before g_current is set. No destructor runs for an engine whose constructor threw, so
    // the engine already running stays registered.
    if (g_current) throw InvalidOperationError("Only one engine can run at a time");
    g_current = this;
    detail::ResetEngineScopedState();  // whatever an earlier engine left is not this one's
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    // Must come before the data path is chosen, since the default path is built from the resolved
    // organisation and application names.
    _options.identity = ResolvedIdentity(_options.identity);
    _persistentDataPath =
        _options.persistentDataDir.empty()
            ? DefaultPersistentDataPath(_options.identity.organisation, _options.identity.application)
            : _options.persistentDataDir;
    std::error_code ec;
    // The error_code overload keeps a folder that cannot be created from throwing out of the
    // constructor.
    std::filesystem::create_directories(_persistentDataPath, ec);
    SetLanguageTag(_options.languageTag.empty() ? LocaleLanguageTag() : _options.languageTag);
}

Engine::~Engine() {
    // Tear the scenes down while the engine is still reachable for the call-ins.
    for (auto& scene : _scenes)
        for (auto& root : scene->_roots) root->TearDownSubtree();
    for (auto& root : _persistent->_roots) root->TearDownSubtree();
    // Scenes are released after all their tear-down call-ins ran, so those call-ins can still
    // reach objects in other scenes.
    _scenes.clear();
    _persistent.reset();
    // Newest first: a module may use one made before it. The resource store goes last, as every
    // module may hold or release assets of it.
    std::unique_ptr<EngineModule> resources;
    // The store is lifted out of the list, wherever it stands, so that the loop below can empty
    // the rest from the back and leave it for last. Without a store, resources stays null and its
    // reset does nothing.
    const auto store = std::find_if(_modules.begin(), _modules.end(),
                                    [this](const auto& m) { return m.get() == _resources; });
    if (store != _modules.end()) {
        resources = std::move(*store);
        _modules.erase(store);
    }
    while (!_modules.empty()) _modules.pop_back();
    resources.reset();
    _resources = nullptr;
    // The scheduler has to outlive the scenes and modules: a component's destructor calls
    // GetScheduler().Forget while an engine is registered.
    _scheduler.reset();
    // Last: handles, callbacks and assets kept in process-wide names go with the engine they
    // belong to.
    detail::ResetEngineScopedState();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw InvalidOperationError("No engine is running");
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

// A null clock restores the system clock. Frame timing is unaffected by a replacement, because
// AdvanceTime and PaceFrame read steady_clock directly.
void Engine::SetWallClock(std::unique_ptr<Clock> clock) {
    _clock = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

void Engine::SetLanguageTag(const std::string& tag) {
    _options.languageTag = tag;
    _language = ParseLanguageTag(tag);
}

// --- frame loop -----------------------------------------------------------------------------

void Engine::RunFrame() {
    const auto frameStart = std::chrono::steady_clock::now();
    AdvanceTime();
    RunSystems(FramePhase::Input);
    _input.BeginFrame();
    DeliverApplicationEvents(*this);
    RunSystems(FramePhase::InputDispatch);
    RunFixedSteps();
    RunPerFrameCallIns();
    _scheduler->StepRoutines(_time, _frameCount);
    _scheduler->StepCalls(_time);
    RunSystems(FramePhase::Animate);
    DeliverRecurring(RecurringCallIn::AfterFrame);
    RunSystems(FramePhase::Render);
    _scheduler->StepEndOfFrame(_frameCount);
    DestroyMarked();
    ApplyPendingSceneLoads();
    // Component destructors raise this count, so the scan over all components is skipped in frames
    // where none died. Erasing waits until here because ForEachActiveComponent walks the list by
    // index.
    if (_componentsGone > 0) {
        std::erase_if(_components, [](const Ref<Component>& c) { return !c; });
        _componentsGone = 0;
    }
    PaceFrame(frameStart);
}

void Engine::Run(std::optional<std::int64_t> maxFrames) {
    RunFrameLoop(*this, maxFrames);
}

// Delivers at most once, even if called again. It walks a copy because a call-in may add
// components, and the reference is checked again each time because an earlier call-in may have
// destroyed a later component. Disabled components are told too, as long as they were set up.
void Engine::DeliverQuit() {
    if (_quitDelivered) return;
    _quitDelivered = true;
    const std::vector<Ref<Component>> components = _components;
    for (const auto& c : components)
        if (c && c->IsSetUp()) CallIns::ApplicationQuit(*c);
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& call) {
    // Components added by the callback lie beyond this count and are not visited. Indexing
    // survives the vector growing, where an iterator would not.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i].Get();
        if (c && c->_setUp && c->IsActiveAndEnabled()) call(*c);
    }
}

// Chooses the frame's length and adds it to both time lines. A fixed delta is taken as it is,
// while a measured one is capped: after a 0.5 s stall at a time scale of 0.5, unscaled time moves
// by 0.25 s and game time by 0.125 s.
void Engine::AdvanceTime() {
    const auto now = std::chrono::steady_clock::now();
    double unscaled;
    if (_options.fixedDelta) {
        unscaled = *_options.fixedDelta;
    } else if (_frameCount == 0) {
        // The first frame has no earlier start to measure from, so it gets the target frame's
        // length, or 1/60 s when no positive rate is set.
        unscaled = 1.0 / (TargetFrameRate() > 0 ? TargetFrameRate() : 60);
    } else {
        unscaled = std::min(std::chrono::duration<double>(now - _lastFrameStart).count(), kMaxMeasuredDelta);
    }
    _lastFrameStart = now;
    ++_frameCount;
    _unscaledDelta = unscaled;
    _unscaledTime += unscaled;
    _delta = unscaled * _timeScale;
    _time += _delta;
}

void Engine::PaceFrame(std::chrono::steady_clock::time_point frameStart) {
    // Measured before any sleeping, so it holds the frame's work without the wait.
    _lastFrameWork = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
    // The exchange clears the request as it reads it, so one request skips the wait of one frame.
    if (std::exchange(_skipPacing, false)) return;
    if (_options.headless && _options.fixedDelta) return;  // tests and bots run flat out
    if (Platform::HostPacesFrames()) return;               // a browser's animation frames
    const int fps = TargetFrameRate() > 0 ? TargetFrameRate() : 60;
    const auto next = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(1.0 / fps));
    // The deadline counts from the frame's start, not from now. At 60 frames a second, a frame
    // that worked 5 ms sleeps about 11.7 ms, and one that overran 16.7 ms does not sleep.
    std::this_thread::sleep_until(next);
}

Engine::SystemId Engine::AddSystem(FramePhase phase, Delegate<> system) {
    const SystemId id = _nextSystemId++;
    _systems.push_back({id, phase, std::move(system)});
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    std::erase_if(_systems, [id](const SystemEntry& s) { return s.id == id; });
}

// Runs the phase's systems in the order they were added. Because of the copy, a system added
// meanwhile waits for the next run of its phase, and one removed meanwhile still gets this call if
// its receiver lives. A standard exception is logged and the next system runs.
void Engine::RunSystems(FramePhase phase) {
    // Copy: a system may add or remove systems. A system whose receiver is gone leaves.
    std::vector<SystemEntry> run;
    for (const auto& s : _systems)
        if (s.phase == phase) run.push_back(s);
    for (const SystemEntry& system : run) {
        try {
            if (!system.run.CallIfLive()) RemoveSystem(system.id);
        } catch (const std::exception& e) {
            Console::Error(std::string("Engine system failed: ") + e.what());
        }
    }
}

// Turns the frame's game time into whole physics steps and carries the remainder over. With a step
// of 0.02 s, a 0.05 s frame runs two steps and leaves 0.01 s for the next; a frame with no game
// time adds nothing.
void Engine::RunFixedSteps() {
    _fixedAccumulator += _delta;
    const double frameDelta = _delta;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum a hair below it. The step
    // limit keeps slow physics from asking for ever more steps in the following frames.
    while (_fixedAccumulator + 1e-9 >= _fixedStep && steps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= _fixedStep;
        ++steps;
        // Call-ins that read the delta during a physics step get the step's length; the frame's
        // own delta is restored after the loop.
        _delta = _fixedStep;
        DeliverRecurring(RecurringCallIn::PhysicsStep);
        RunSystems(FramePhase::PhysicsStep);
    }
    if (steps == kMaxFixedStepsPerFrame) _fixedAccumulator = 0;  // too far behind: drop the rest
    _delta = frameDelta;
}

void Engine::RunPerFrameCallIns() {
    StartNewComponents();
    DeliverRecurring(RecurringCallIn::Frame);
}

// Gives waiting components their first-frame call. One that is not set up or not active stays in
// the list and is tried again next frame.
void Engine::StartNewComponents() {
    const std::size_t count = _unstarted.size();  // components added now start next frame
    bool dropped = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _unstarted[i].Get();
        if (c && !c->_started && c->_setUp && c->IsActiveAndEnabled()) {
            // Set before the call, so that a nested pass would not deliver the first frame twice.
            // The pointer is fetched again afterwards because the call may destroy the component.
            c->_started = true;
            CallIns::FirstFrame(*c);
            c = _unstarted[i].Get();
        }
        dropped = dropped || !c || c->_started;
    }
    if (dropped) std::erase_if(_unstarted, [](const Ref<Component>& c) { return !c || c->_started; });
}

// Inserts by instance id, so a component that was inactive regains its old place in the call
// order. The binary search needs the list sorted by id: with 3, 7 and 9 listed, 8 goes between 7
// and 9.
void Engine::PutBack(std::vector<Listed>& members, Listed listed) {
    const auto at = std::upper_bound(members.begin(), members.end(), listed.id,
                                     [](std::uint64_t id, const Listed& m) { return id < m.id; });
    members.insert(at, std::move(listed));
}

// Delivers one recurring call-in to its list and afterwards removes the members that need no more
// calls. Nothing is erased during the loop, as that would shift the indices; removals are flagged
// and done in one sweep.
void Engine::DeliverRecurring(RecurringCallIn callIn) {
    // Indexed by the enum's value, so the order here must match RecurringCallIn.
    static constexpr std::array<void (*)(Component&), kRecurringCallIns> kDeliver{
        CallIns::Frame, CallIns::AfterFrame, CallIns::PhysicsStep, CallIns::AfterSceneRender, CallIns::Gui};
    const auto index = static_cast<std::size_t>(callIn);
    // These three wait for the first-frame call, while the render and GUI call-ins need set-up
    // alone. Physics runs before StartNewComponents in a frame, so a new component gets its first
    // physics step in a later frame.
    const bool needsStart = callIn == RecurringCallIn::Frame || callIn == RecurringCallIn::AfterFrame ||
                            callIn == RecurringCallIn::PhysicsStep;
    RecurringList& list = _recurring[index];
    list.delivering = true;
    const std::size_t count = list.members.size();  // components added meanwhile wait for the next one
    bool dropped = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.members[i].component.Get();
        if (c && !c->IsActiveAndEnabled()) {
            // An inactive component leaves the list and costs nothing until Unpark brings it back.
            // The bit on the component says which lists to return to; the flag on the entry marks
            // this entry for the sweep, even if the component is reactivated before the loop ends.
            c->_parked |= Component::Bit(callIn);
            list.members[i].parked = true;
            dropped = true;
            continue;
        }
        if (c && (needsStart ? c->_started : c->_setUp)) kDeliver[index](*c);
        c = list.members[i].component.Get();  // the call may have added components or destroyed this one
        dropped = dropped || !c || c->Declined(callIn);
    }
    list.delivering = false;
    if (dropped)
        std::erase_if(list.members, [callIn](const Listed& m) {
            const Component* c = m.component.Get();
            return m.parked || !c || c->Declined(callIn);
        });
    // Returned after the sweep, so the fresh entry is not confused with the parked one and the
    // component ends up listed once.
    for (Listed& back : list.returning) PutBack(list.members, std::move(back));
    list.returning.clear();
}

void Engine::Unpark(Component& component) {
    if (component._parked == 0) return;
    for (std::size_t index = 0; index < kRecurringCallIns; ++index) {
        const auto bit = Component::Bit(static_cast<RecurringCallIn>(index));
        if (!(component._parked & bit)) continue;
        component._parked &= static_cast<std::uint8_t>(~bit);
        RecurringList& list = _recurring[index];
        Listed listed{component.InstanceId(), Ref<Component>(&component), false};
        // During a delivery the list must not be inserted into, since that would shift members
        // under the running index. The component then waits in returning and misses the current
        // pass.
        if (list.delivering)
            list.returning.push_back(std::move(listed));
        else
            PutBack(list.members, std::move(listed));
    }
}

// Enters the component in all the recurring lists, whatever its class overrides. The first call to
// a do-nothing default sets the declined bit, and that list then drops it.
void Engine::RegisterComponent(Component* component) {
    _components.emplace_back(component);
    _unstarted.emplace_back(component);
    for (RecurringList& list : _recurring)
        list.members.push_back({component->InstanceId(), Ref<Component>(component), false});
    _types->Offer(*component);
    _types->HierarchyChanged();
}

// --- objects --------------------------------------------------------------------------------

void Engine::Destroy(SceneObject* object) {
    if (!IsLive(object) || object->IsMarkedForDestruction()) return;
    object->MarkSubtreeForDestruction();
    _marked.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!IsLive(component) || component->IsMarkedForDestruction()) return;
    if (component == &component->Owner().GetTransform()) {
        Console::Error("A transform cannot be removed from its object: " + component->Owner().Name());
        return;
    }
    component->MarkForDestruction();
    _marked.emplace_back(component);
}

void Engine::DestroyMarked() {
    // Tear-down call-ins may destroy more objects: loop until nothing is left.
    while (!_marked.empty()) {
        std::vector<Ref<Object>> batch;
        // The swap leaves _marked free to collect what tear-down call-ins destroy, without growing
        // the batch being walked. An entry whose object died with an earlier one, such as a child
        // with its parent, reads as null and is skipped.
        batch.swap(_marked);
        for (const auto& ref : batch) {
            Object* object = ref.Get();
            if (!object) continue;
            if (auto* so = dynamic_cast<SceneObject*>(object)) {
                so->TearDownSubtree();
                // Taking ownership removes the object from its container; it is deleted when this
                // scope ends, after its subtree was torn down.
                std::unique_ptr<SceneObject> owned = so->DetachFromContainer();
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                CallIns::TearDown(*c);
                _scheduler->Forget(*c);
                c->MarkDead();
                std::unique_ptr<Component> owned = c->Owner().RemoveComponent(c);
            }
        }
    }
}

void Destroy(SceneObject* object) {
    Engine::Current().Destroy(object);
}
void Destroy(Component* component) {
    Engine::Current().Destroy(component);
}

// --- scenes ---------------------------------------------------------------------------------

Scene& Engine::ActiveScene() {
    return *_scenes.front();
}

std::vector<Scene*> Engine::Scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : _scenes) out.push_back(s.get());
    out.push_back(_persistent.get());
    return out;
}

Scene& Engine::CreateScene(const std::string& name, SceneLoadMode mode) {
    auto scene = std::make_unique<Scene>(name);
    Scene& ref = *scene;
    ReplaceScenes(std::move(scene), mode);
    return ref;
}

// In Single mode the old scenes stay listed until all their tear-down call-ins have run, so
// ActiveScene still has a scene to return. The persistent scene is kept apart and survives. This
// acts at once, unlike LoadScene.
void Engine::ReplaceScenes(std::unique_ptr<Scene> scene, SceneLoadMode mode) {
    HierarchyChanged();
    if (mode == SceneLoadMode::Single) {
        for (auto& old : _scenes)
            for (auto& root : old->_roots) root->TearDownSubtree();
        _scenes.clear();
        _scenes.push_back(std::move(scene));
    } else {
        _scenes.push_back(std::move(scene));
    }
}

void Engine::SetSceneLoader(std::unique_ptr<SceneLoader> loader) {
    _sceneLoader = std::move(loader);
}

bool Engine::LoadScene(const std::string& name, SceneLoadMode mode) {
    if (!_sceneLoader || !_sceneLoader->HasScene(name)) {
        Console::Error("Scene '" + name + "' cannot be loaded: it is not in the resource store");
        return false;
    }
    // Zero frames to wait: the scene is built at the end of the current frame, or of the next one
    // if no frame is running. True means the load was queued, not that the scene was built.
    _pendingLoads.push_back(std::make_unique<PendingLoad>(PendingLoad{name, mode, nullptr, 0}));
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, SceneLoadMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!_sceneLoader || !_sceneLoader->HasScene(name)) {
        Console::Error("Scene '" + name + "' cannot be loaded: it is not in the resource store");
        // The caller still gets an operation, already finished with the reason, instead of null.
        operation->Finish("no such scene: " + name);
        return operation;
    }
    _pendingLoads.push_back(std::make_unique<PendingLoad>(PendingLoad{name, mode, operation, 1}));
    return operation;
}

void Engine::ApplyPendingSceneLoads() {
    std::vector<std::unique_ptr<PendingLoad>> loads;
    // Loads asked for while a scene is being built go into the emptied list and wait for the next
    // frame end.
    loads.swap(_pendingLoads);
    for (auto& load : loads) {
        if (load->framesLeft > 0) {
            // An asynchronous load starts at 1: the first frame end reports 0.9 and queues it
            // again, the second builds the scene.
            --load->framesLeft;
            load->operation->SetProgress(0.9f);
            _pendingLoads.push_back(std::move(load));
            continue;
        }
        auto scene = std::make_unique<Scene>(load->name);
        Scene& ref = *scene;
        if (load->mode == SceneLoadMode::Single) {
            ReplaceScenes(std::move(scene), SceneLoadMode::Single);
        } else {
            // New objects must land in the scene being built: it is active while it fills.
            _scenes.insert(_scenes.begin(), std::move(scene));
        }
        HierarchyChanged();
        const bool built = _sceneLoader->Populate(load->name, ref);
        // Moves the new scene from the front to the back, so the earlier active scene is active
        // again: new, A, B becomes A, B, new.
        if (load->mode == SceneLoadMode::Additive)
            std::rotate(_scenes.begin(), _scenes.begin() + 1, _scenes.end());
        HierarchyChanged();
        if (!built) ++_failedSceneLoads;
        if (load->operation) load->operation->Finish(built ? "" : "scene could not be built: " + load->name);
    }
}

}  // namespace Stage
