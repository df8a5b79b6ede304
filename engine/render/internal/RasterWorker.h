#pragma once
// RasterWorker: threads that draw pictures' rasters away from the main thread, for windowed runs,
// where a screen opening with a dozen new pictures would otherwise hold its frame for as long as
// they take to draw. Headless runs have none, so their frames stay synchronous and repeatable.
//
// Made by the render system for a window, as an engine module: Picture::RasterAt finds it with
// RasterWorker::OfCurrentEngine(). A job owns all it needs (a copy of the picture's source), and
// the queue keeps jobs only weakly: a job nobody holds any more (its picture ended) is skipped,
// and no worker ever calls into a picture. Ending the worker (with its engine) lets the running
// jobs finish and marks the queued ones abandoned, so their owners draw them themselves.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"

struct SDL_PixelFormat;

namespace Stage {

/// One raster asked of the workers, drawn whole or in parts that several workers draw at once (a
/// large picture's bands) and that are then put together. Its owner polls Ready() or Abandoned()
/// on its own thread.
class RasterJob {
public:
    /// Draws the raster, or a part of it; null with the reason in `error` when it cannot be drawn.
    /// Runs on a worker thread: it may touch only what it captured by value.
    using Draw = std::function<std::shared_ptr<const Bitmap>(std::string& error)>;
    /// Makes the raster of its drawn parts, in order (it may let each go once used); runs on the
    /// worker that drew the last part.
    using Join =
        std::function<std::shared_ptr<const Bitmap>(std::vector<std::shared_ptr<const Bitmap>>& parts)>;

    explicit RasterJob(Draw draw) : RasterJob(std::vector<Draw>{std::move(draw)}, nullptr) {}
    /// A job of `parts` (at least one) joined by `join` (may be null for one part).
    RasterJob(std::vector<Draw> parts, Join join)
        : _parts(std::move(parts)),
          _join(std::move(join)),
          _drawn(_parts.size()),
          _partErrors(_parts.size()),
          _partsLeft(_parts.size()) {}

    bool Ready() const { return _state.load(std::memory_order_acquire) == State::Done; }
    /// The worker ended before drawing it: nothing will come; draw it on the owner's thread.
    bool Abandoned() const { return _state.load(std::memory_order_acquire) == State::Abandoned; }
    /// Once Ready: the raster, or null with Error() telling why.
    const std::shared_ptr<const Bitmap>& Result() const { return _result; }
    const std::string& Error() const { return _error; }

private:
    friend class RasterWorker;
    enum class State { Queued, Done, Abandoned };

    std::size_t PartCount() const { return _parts.size(); }
    /// Draws part `index`; the worker finishing the last part finishes the job.
    void Run(std::size_t index);
    void Finish();
    void Abandon() { _state.store(State::Abandoned, std::memory_order_release); }

    std::vector<Draw> _parts;
    Join _join;                                         // null for a job of one part
    std::vector<std::shared_ptr<const Bitmap>> _drawn;  // each part's, for the join
    std::vector<std::string> _partErrors;
    std::atomic<std::size_t> _partsLeft;
    std::shared_ptr<const Bitmap> _result;
    std::string _error;
    std::atomic<State> _state{State::Queued};
};

class RasterWorker : public EngineModule {
public:
    /// Starts `threads` workers (at least one); by default a few, leaving cores to the renderer.
    explicit RasterWorker(Engine& engine, int threads = DefaultThreads());
    ~RasterWorker() override;
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    /// Queues the job (each of its parts); it runs once a worker is free, unless nobody holds it
    /// by then.
    void Submit(const std::shared_ptr<RasterJob>& job);
    int Threads() const { return static_cast<int>(_threads.size()); }
    /// Jobs queued or running (a figure for tests and benchmarks).
    std::size_t Backlog() const;

    /// A picture's first raster: `placeholder` is drawn in its place until `job` is done, and a
    /// frame about to be shown may wait for it (AwaitPromised). Main thread only, like the two
    /// below.
    void Promise(const std::shared_ptr<const Bitmap>& placeholder, const std::shared_ptr<RasterJob>& job);
    /// Whether a promise is still open (those of ended pictures are dropped here).
    bool HasPromises();
    /// The raster promised for `placeholder`, waiting for it until `deadline`; null when the
    /// bitmap is no placeholder, or its raster failed or is not done by then.
    std::shared_ptr<const Bitmap> AwaitPromised(const Bitmap* placeholder,
                                                std::chrono::steady_clock::time_point deadline);

    /// The current engine's worker; null without an engine or when it draws synchronously.
    static RasterWorker* OfCurrentEngine();
    static int DefaultThreads();

private:
    void Work();
    /// Takes the next queued job and draws it on the calling thread; false when none is queued.
    bool RunOneHere();
    /// Forgets the promises of pictures that ended (or gave the size up).
    void DropEndedPromises();

    /// A part of a job waiting for a worker.
    struct Queued {
        std::weak_ptr<RasterJob> job;
        std::size_t part = 0;
    };
    /// Draws the queued part (the lock not held), counting it as running meanwhile.
    void RunPart(std::unique_lock<std::mutex>& lock, const Queued& queued);

    struct Promised {
        std::weak_ptr<const Bitmap> placeholder;
        std::weak_ptr<RasterJob> job;
    };

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;  // a job finished
    std::deque<Queued> _queue;
    std::size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
    SDL_PixelFormat* _format = nullptr;  // held for the workers' life
    std::vector<Promised> _promises;     // main thread only
};

}  // namespace Stage
