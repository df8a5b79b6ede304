#include "engine/render/internal/RasterWorker.h"

#include <SDL.h>

#include <algorithm>

namespace Stage {

void RasterJob::Run(std::size_t index) {
    try {
        _drawn[index] = _parts[index](_partErrors[index]);
    } catch (const std::exception& e) {
        _drawn[index] = nullptr;
        _partErrors[index] = e.what();
    }
    _parts[index] = nullptr;  // its captures go with the work, not with the job's owner
    // The last part's worker sees every other part's results through this count.
    if (_partsLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) Finish();
}

void RasterJob::Finish() {
    for (std::size_t i = 0; i < _drawn.size(); ++i) {
        if (_drawn[i]) continue;
        _error = _partErrors[i].empty() ? "nothing was drawn" : _partErrors[i];
        break;
    }
    if (_error.empty()) {
        try {
            _result = _join ? _join(_drawn) : _drawn.front();
        } catch (const std::exception& e) {
            _error = e.what();
        }
        if (!_result && _error.empty()) _error = "the parts could not be put together";
    }
    _drawn.clear();
    _join = nullptr;
    _state.store(State::Done, std::memory_order_release);
}

RasterWorker::RasterWorker(Engine& /*engine*/, int threads) {
    // Surfaces share their pixel format through a list SDL keeps, guarded by a spin lock the
    // thread checker cannot see: holding the rasters' format keeps it from being freed and made
    // again by workers in turn.
    _format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < std::max(1, threads); ++i) _threads.emplace_back([this] { Work(); });
}

RasterWorker::~RasterWorker() {
    std::deque<Queued> left;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        left.swap(_queue);
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
    // A job with a part left is never done: its owner draws it whole.
    for (const Queued& queued : left)
        if (const auto job = queued.job.lock()) job->Abandon();
    _done.notify_all();
    if (_format) SDL_FreeFormat(_format);
}

void RasterWorker::Submit(const std::shared_ptr<RasterJob>& job) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) {
            job->Abandon();
            return;
        }
        for (std::size_t part = 0; part < job->PartCount(); ++part) _queue.push_back({job, part});
    }
    if (job->PartCount() > 1)
        _wake.notify_all();
    else
        _wake.notify_one();
}

std::size_t RasterWorker::Backlog() const {
    std::lock_guard lock(_mutex);
    return _queue.size() + _running;
}

void RasterWorker::Promise(const std::shared_ptr<const Bitmap>& placeholder,
                           const std::shared_ptr<RasterJob>& job) {
    DropEndedPromises();
    _promises.push_back({placeholder, job});
}

bool RasterWorker::HasPromises() {
    DropEndedPromises();
    return !_promises.empty();
}

void RasterWorker::DropEndedPromises() {
    std::erase_if(_promises, [](const Promised& p) { return p.placeholder.expired() || p.job.expired(); });
}

std::shared_ptr<const Bitmap> RasterWorker::AwaitPromised(const Bitmap* placeholder,
                                                          std::chrono::steady_clock::time_point deadline) {
    const auto promised = std::find_if(_promises.begin(), _promises.end(), [&](const Promised& p) {
        return p.placeholder.lock().get() == placeholder;
    });
    if (promised == _promises.end()) return nullptr;
    const std::shared_ptr<RasterJob> job = promised->job.lock();
    if (!job) {
        _promises.erase(promised);
        return nullptr;
    }
    // The waiting thread draws queued jobs too: it has nothing else to do meanwhile.
    while (!job->Ready() && !job->Abandoned() && std::chrono::steady_clock::now() < deadline) {
        if (RunOneHere()) continue;
        std::unique_lock lock(_mutex);
        _done.wait_until(lock, deadline, [&] { return job->Ready() || job->Abandoned(); });
    }
    if (!job->Ready()) return nullptr;
    _promises.erase(promised);
    return job->Result();
}

bool RasterWorker::RunOneHere() {
    std::unique_lock lock(_mutex);
    while (!_queue.empty()) {
        const Queued queued = _queue.front();
        _queue.pop_front();
        if (queued.job.expired()) continue;
        RunPart(lock, queued);
        return true;
    }
    return false;
}

void RasterWorker::RunPart(std::unique_lock<std::mutex>& lock, const Queued& queued) {
    const std::shared_ptr<RasterJob> job = queued.job.lock();
    if (!job) return;  // its picture ended before its turn
    ++_running;
    lock.unlock();
    job->Run(queued.part);
    lock.lock();
    --_running;
    _done.notify_all();
}

RasterWorker* RasterWorker::OfCurrentEngine() {
    return Engine::Exists() ? Engine::Current().FindModule<RasterWorker>() : nullptr;
}

int RasterWorker::DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores / 4, 1u, 4u));
}

void RasterWorker::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) return;
        const Queued queued = _queue.front();
        _queue.pop_front();
        RunPart(lock, queued);
    }
}

}  // namespace Stage
