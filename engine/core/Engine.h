#pragma once
// Engine: the runtime that owns the scenes and runs the frame loop on one thread.
//
// Frame: input systems -> fixed steps (per-physics-step call-ins, physics systems) -> first-frame
// and per-frame call-ins -> routines, scheduled calls, animation systems -> after-frame call-ins
// -> render systems -> end-of-frame routines -> destruction of marked objects -> pending scene
// loads -> frame pacing. Back ends (renderer, input, physics, audio) plug in as systems of a
// phase; the loop itself never changes for them.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/EngineModule.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PlatformKind.h"
#include "engine/platform/SystemLanguage.h"

namespace Stage {

class Component;
class Scene;
class SceneObject;
class Scheduler;
class SceneLoader;
class AsyncOperation;
class ResourceStore;       // engine/assets/ResourceStore.h
enum class RenderBackend;  // engine/render/RenderDevice.h
enum class RasterBackend;  // engine/render/RasterBackend.h

/// Where a system runs in the frame: Input (back ends poll devices and push raw events), then
/// InputDispatch (the input facade and the UI event system read this frame's events), then the
/// fixed steps (PhysicsStep, once per step after the step call-ins), Animate (after routines and
/// scheduled calls), Render (after the after-frame call-ins).
enum class FramePhase { Input, InputDispatch, PhysicsStep, Animate, Render };
enum class SceneLoadMode { Single, Additive };

/// Who the running program is: the per-user data folder is named after the organisation and the
/// application (SDL's preference folder, "~/.local/share/ORGANISATION/APPLICATION/" on Linux), and
/// the window shows the title. Every app gives its own; two apps never share a folder unless they
/// give the same names.
struct AppIdentity {
    std::string organisation = "Stage";
    /// Empty: the running program's file name ("StageApp" when the system does not say).
    std::string application;
    /// Empty: the application's name.
    std::string windowTitle;
};

/// The identity with its empty names filled in as the engine uses them.
AppIdentity ResolvedIdentity(const AppIdentity& identity);

struct EngineOptions {
    bool headless = true;
    /// Game time per frame; unset means measured wall time.
    std::optional<double> fixedDelta;
    int screenWidth = 720;
    int screenHeight = 1280;
    /// The folder holding "Resources"; relative paths are read from the working folder.
    std::filesystem::path assetsDir = "assets";
    AppIdentity identity;
    /// Writable per-user folder; empty picks the platform's folder for the identity.
    std::filesystem::path persistentDataDir;
    std::string languageTag;  // empty: from the OS locale
    /// The seed of the engine's random source (engine/core/Random.h); unset: the system's entropy.
    std::optional<std::uint64_t> randomSeed;
    /// Frames per second the loop is held to whatever the game sets (a launch option); unset:
    /// the game's target.
    std::optional<int> frameRate;
    PlatformKind platform = PlatformKind::LinuxPlayer;
    /// What draws the frames; unset: BackendFor's rule (a window, or offscreen when headless).
    std::optional<RenderBackend> renderBackend;
    /// What turns fonts and pictures into pixels; unset: RasterBackendFor's rule.
    std::optional<RasterBackend> rasterBackend;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. Only one exists at a time.
    static Engine& Current();
    static bool Exists();

    // --- frame loop ---------------------------------------------------------------------
    /// Runs one whole frame.
    void RunFrame();
    /// Runs frames until Quit() was asked for (or `maxFrames` frames ran, when given), then
    /// delivers the quit call-ins. In a browser the frames are the browser's animation frames and
    /// this never returns (engine/core/FrameLoop.h).
    void Run(std::optional<std::int64_t> maxFrames = std::nullopt);
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// Delivers the application-quit call-in to every live component (once).
    void DeliverQuit();
    /// Calls `call` for every set-up, active and enabled component, in creation order;
    /// components added meanwhile wait for the next call. For engine modules that deliver rare
    /// call-ins to everyone (application events).
    void ForEachActiveComponent(const std::function<void(Component&)>& call);
    /// Delivers a recurring call-in to every active and enabled component that wants it (set up,
    /// and for the frame and physics ones started), in creation order; components added meanwhile
    /// wait for the next delivery. For engine modules (the after-render call-in, the GUI pass).
    void DeliverRecurring(RecurringCallIn callIn);
    /// How many components a recurring call-in goes through now: those that may want it (quiet
    /// ones leave after its first delivery to them).
    std::size_t RecurringListSize(RecurringCallIn callIn) const {
        return _recurring[static_cast<std::size_t>(callIn)].members.size();
    }

    using SystemId = std::uint64_t;
    /// Adds a system to a phase; systems of a phase run in the order they were added. A system
    /// whose receiver is destroyed is removed instead of run.
    SystemId AddSystem(FramePhase phase, Delegate<> system);
    void RemoveSystem(SystemId id);

    // --- time ---------------------------------------------------------------------------
    double GameTime() const { return _time; }
    double DeltaTime() const { return _delta; }
    double UnscaledTime() const { return _unscaledTime; }
    double UnscaledDeltaTime() const { return _unscaledDelta; }
    std::int64_t FrameCount() const { return _frameCount; }
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
    double FixedStep() const { return _fixedStep; }
    void SetFixedStep(double step) { _fixedStep = step > 0 ? step : _fixedStep; }
    std::optional<double> FixedFrameDelta() const { return _options.fixedDelta; }
    void SetFixedFrameDelta(std::optional<double> delta) { _options.fixedDelta = delta; }
    /// Frame pacing: a windowed loop (or one on measured time) never runs faster than this
    /// (60 when unset); the window also waits for the display's refresh where it offers that.
    /// The options' frame rate, when given, overrides what the game sets.
    int TargetFrameRate() const { return _options.frameRate.value_or(_targetFrameRate); }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    /// Lets this frame end without its pacing wait: a frame that showed nothing (a window's
    /// start-up frames before the first whole one) holds back no display.
    void SkipFramePacing() { _skipPacing = true; }
    /// Seconds the last whole frame took before its pacing wait: the main thread's work.
    double LastFrameWork() const { return _lastFrameWork; }
    const Clock& WallClock() const { return *_clock; }
    void SetWallClock(std::unique_ptr<Clock> clock);

    // --- platform facts -----------------------------------------------------------------
    const EngineOptions& Options() const { return _options; }
    PlatformKind Platform() const { return _options.platform; }
    void SetPlatform(PlatformKind platform) { _options.platform = platform; }
    SystemLanguage Language() const { return _language; }
    void SetLanguageTag(const std::string& tag);
    bool RunInBackground() const { return _runInBackground; }
    void SetRunInBackground(bool run) { _runInBackground = run; }
    const std::filesystem::path& PersistentDataPath() const { return _persistentDataPath; }
    std::filesystem::path StreamingAssetsPath() const { return _options.assetsDir / "Streaming"; }
    std::filesystem::path ResourcesPath() const { return _options.assetsDir / "Resources"; }
    int ScreenWidth() const { return _options.screenWidth; }
    int ScreenHeight() const { return _options.screenHeight; }
    bool Headless() const { return _options.headless; }

    // --- scenes -------------------------------------------------------------------------
    /// The scene new objects are created in.
    Scene& ActiveScene();
    Scene& PersistentScene() { return *_persistent; }
    /// Loaded scenes, the persistent one last.
    std::vector<Scene*> Scenes() const;
    /// Creates an empty scene and makes it active (Single) or adds it (Additive).
    Scene& CreateScene(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
    /// Loads a scene file by name at the end of this frame. False (logged) when no such scene.
    bool LoadScene(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
    /// Loads over the next frames; progress reaches 1 when the scene is in place.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   SceneLoadMode mode = SceneLoadMode::Single);
    void SetSceneLoader(std::unique_ptr<SceneLoader> loader);
    /// True while a scene load waits for the end of this frame (or of a later one).
    bool SceneLoadPending() const { return !_pendingLoads.empty(); }
    /// Scene loads that were accepted but could not be built (a damaged file), so far.
    int FailedSceneLoads() const { return _failedSceneLoads; }
    SceneLoader* GetSceneLoader() const { return _sceneLoader.get(); }

    /// Every live object of kind T in the loaded scenes in hierarchy order, active ones only
    /// unless asked. Answered from lists kept as components come and go, not by a search.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;
    template <class T>
    T* FindFirst(bool includeInactive = false) const;

    // --- objects ------------------------------------------------------------------------
    /// Marks an object (and, for a scene object, its subtree) for removal at the end of the
    /// frame; until then it can still be read and found.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    /// The engine's module of kind T, made with T(Engine&) on first use.
    template <class T>
    requires std::is_base_of_v<EngineModule, T> T& Module() {
        if (T* found = FindModule<T>()) return *found;
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        _modules.push_back(std::move(made));
        return ref;
    }
    template <class T>
    T* FindModule() const {
        for (const auto& m : _modules)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    Scheduler& GetScheduler() { return *_scheduler; }
    /// What handles of scheduled calls keep of this engine's scheduler: it expires with the engine.
    std::weak_ptr<Scheduler> SchedulerLink() const { return _scheduler; }
    /// Raw input of the coming frame: the window pushes, tests inject, the input systems take.
    InputQueue& Input() { return _input; }
    /// The resource store over ResourcesPath(), made on first use (engine/assets/ResourceStore.h,
    /// which its callers include): a module of the assets layer, which also gives the engine its
    /// template and scene loaders. It outlives every other module.
    template <class Store = ResourceStore>
    Store& Resources() {
        if (!_resources) _resources = &Module<Store>();
        return static_cast<Store&>(*_resources);
    }

private:
    friend class SceneObject;
    friend class Component;
    friend class CallIns;

    void RegisterComponent(Component* component);
    /// The component was enabled on an active object: back in the lists it was parked from.
    void Unpark(Component& component);
    /// Objects were made, moved, re-ordered or removed: type look-ups order themselves again.
    void HierarchyChanged() { _types->HierarchyChanged(); }
    void RunFixedSteps();
    void RunPerFrameCallIns();
    void StartNewComponents();
    void RunSystems(FramePhase phase);
    void DestroyMarked();
    void ApplyPendingSceneLoads();
    void ReplaceScenes(std::unique_ptr<Scene> scene, SceneLoadMode mode);
    void PaceFrame(std::chrono::steady_clock::time_point frameStart);
    void AdvanceTime();

    EngineOptions _options;
    std::unique_ptr<Clock> _clock;
    std::shared_ptr<Scheduler> _scheduler;
    std::unique_ptr<TypeRegistry> _types;
    std::vector<std::unique_ptr<EngineModule>> _modules;
    EngineModule* _resources = nullptr;  // the resource store, one of the modules
    InputQueue _input;
    std::unique_ptr<SceneLoader> _sceneLoader;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;  // loaded scenes, the active one first
    std::vector<Ref<Component>> _components;      // creation order, for the rare call-ins
    std::size_t _componentsGone = 0;              // destroyed since _components was last swept
    std::vector<Ref<Component>> _unstarted;       // creation order, waiting for their first frame
    // Per recurring call-in, the components that may want it, in creation order. One found
    // inactive or disabled is parked (left out) until its enable call-in puts it back in place.
    struct Listed {
        std::uint64_t id;  // the component's instance id: creation order
        Ref<Component> component;
        bool parked;  // left out during this delivery
    };
    struct RecurringList {
        std::vector<Listed> members;
        std::vector<Listed> returning;  // back while the list was being delivered: put in after
        bool delivering = false;
    };
    std::array<RecurringList, kRecurringCallIns> _recurring;
    static void PutBack(std::vector<Listed>& members, Listed listed);
    std::vector<Ref<Object>> _marked;
    struct PendingLoad;
    std::vector<std::unique_ptr<PendingLoad>> _pendingLoads;
    struct SystemEntry {
        SystemId id;
        FramePhase phase;
        Delegate<> run;
    };
    std::vector<SystemEntry> _systems;
    SystemId _nextSystemId = 1;

    std::filesystem::path _persistentDataPath;
    SystemLanguage _language = SystemLanguage::English;
    double _time = 0, _delta = 0, _unscaledTime = 0, _unscaledDelta = 0, _timeScale = 1;
    double _fixedStep = 0.02, _fixedAccumulator = 0;
    std::int64_t _frameCount = 0;
    double _lastFrameWork = 0;
    int _failedSceneLoads = 0;
    int _targetFrameRate = -1;
    bool _runInBackground = false;
    bool _quitRequested = false;
    bool _quitDelivered = false;
    bool _skipPacing = false;  // this frame only
    std::chrono::steady_clock::time_point _lastFrameStart{};
};

/// Shorthands for Engine::Current().Destroy.
void Destroy(SceneObject* object);
void Destroy(Component* component);

}  // namespace Stage

#include "engine/core/EngineFind.inl"
