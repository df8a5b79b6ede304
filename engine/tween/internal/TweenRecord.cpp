#include "engine/tween/internal/TweenRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Stage {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A single update never walks more loops than this (a huge delta over a tiny loop).
constexpr long long kMaxPassesPerUpdate = 10000;

struct LoopPoint {
    long long index;
    double u;  // progress inside that loop, 0..1
};

// The loop and progress at `local` seconds after the delay. A time on a loop boundary counts as
// the end of the loop before it, so a finished tween shows its end value.
LoopPoint LoopAt(double local, double length, int loops) {
    const long long last = loops < 0 ? std::numeric_limits<long long>::max() : loops - 1;
    if (length <= 0) return {loops < 0 ? 0 : last, 1.0};
    const double n = local / length;
    const auto nearest = static_cast<long long>(std::llround(n));
    if (nearest >= 1 && std::fabs(local - static_cast<double>(nearest) * length) < kTweenTimeEpsilon)
        return {std::min(nearest - 1, last), 1.0};
    const auto index = static_cast<long long>(std::floor(std::max(n, 0.0)));
    if (index > last) return {last, 1.0};
    return {index, std::clamp(n - static_cast<double>(index), 0.0, 1.0)};
}

bool TargetOk(const TweenRecord& r) {
    if (!r.hasTarget) return true;
    const Object* object = r.target.Get();
    return object && !object->IsMarkedForDestruction();
}

}  // namespace

TweenRecord* TweenRecord::Root() {
    TweenRecord* r = this;
    while (r->parent) r = r->parent;
    return r;
}

double TweenRecord::LoopLength() const {
    if (!isSequence) return std::max(0.0f, duration);
    if (_fixedLength >= 0) return _fixedLength;
    double length = placedLength;
    for (const auto& slot : children) length = std::max(length, slot.at + slot.record->Footprint());
    return length;
}

double TweenRecord::Footprint() const {
    const double length = LoopLength();
    if (length <= 0) return delay;
    // Steps of a sequence loop a fixed number of times: an endless step plays once there.
    const int count = loops < 0 ? (parent ? 1 : -1) : std::max(loops, 1);
    if (count < 0) return kInfinity;
    return delay + length * count;
}

double TweenRecord::CompletionTime() const {
    const double total = Footprint();
    if (total < kInfinity) return total;
    const double length = LoopLength();
    const double local = std::max(0.0, elapsed - delay);
    // A time on a boundary belongs to the loop that just ended, so asking twice gives one answer.
    const double loopsDone = std::max(0.0, std::floor(local / length - kTweenTimeEpsilon));
    return delay + (loopsDone + 1) * length;
}

bool TweenRecord::TargetsLive() const {
    if (!TargetOk(*this)) return false;
    for (const auto& slot : children)
        if (!slot.record->killed && !slot.record->TargetsLive()) return false;
    return true;
}

bool TweenRecord::Involves(const Object* object) const {
    if (hasTarget && target.Get() == object) return true;
    for (const auto& slot : children)
        if (!slot.record->killed && slot.record->Involves(object)) return true;
    return false;
}

void TweenRecord::Start() {
    started = true;
    if (track) track->Capture(relative);
    if (isSequence) _fixedLength = LoopLength();
}

void TweenRecord::Render(double t) {
    if (t + kTweenTimeEpsilon < delay) {
        if (started) RenderBody(0);  // rewound to before its start: show the start value
        return;
    }
    if (!started) Start();
    const LoopPoint point = LoopAt(t - delay, LoopLength(), loops < 0 && parent ? 1 : loops);
    const bool backward = loopMode == LoopMode::Yoyo && point.index % 2 == 1;
    RenderBody(backward ? 1 - point.u : point.u);
}

void TweenRecord::RenderBody(double u) {
    if (track) {
        track->Apply(EaseValue(ease, static_cast<float>(u)));
    } else if (isSequence) {
        RenderChildren(u * LoopLength());
    }
}

void TweenRecord::RenderChildren(double position) {
    // Steps not reached yet show their start values (earliest last, so it wins), then the
    // finished ones their end values (latest-ending last), then the running ones in the order
    // they were added: a later step on the same property is applied last.
    std::vector<TweenRecord*> ahead;
    std::vector<std::pair<double, TweenRecord*>> done, running;
    for (auto& slot : children) {
        TweenRecord& child = *slot.record;
        if (child.killed) continue;
        const double local = position - slot.at;
        const double end = child.Footprint();
        if (local + kTweenTimeEpsilon < child.delay) {
            if (child.started) ahead.push_back(&child);
        } else if (local >= end - kTweenTimeEpsilon) {
            done.emplace_back(slot.at + end, &child);
        } else {
            running.emplace_back(local, &child);
        }
    }
    for (auto it = ahead.rbegin(); it != ahead.rend(); ++it) (*it)->Render(0);
    std::stable_sort(done.begin(), done.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [end, child] : done) child->Render(child->Footprint());
    for (auto& [local, child] : running) child->Render(local);
}

void TweenRecord::CollectEvents(double lo, double hi, double base, std::vector<TweenEvent>& out) {
    if (call && !isSequence) {
        if (lo < delay && delay <= hi) out.push_back({base + delay, this, true});
        return;
    }
    if (!isSequence) return;
    const double length = LoopLength();
    const int count = loops < 0 ? (parent ? 1 : -1) : std::max(loops, 1);
    long long first = 0, last = 0;
    if (length > 0) {
        first = static_cast<long long>(std::floor(std::max(0.0, lo - delay) / length));
        last = static_cast<long long>(std::floor(std::max(0.0, hi - delay) / length));
        if (count > 0) last = std::min<long long>(last, count - 1);
        first = std::max(first, last - kMaxPassesPerUpdate);
    }
    for (long long pass = first; pass <= last; ++pass) {
        // Steps call back when played forwards; a yoyo's backward loops only move values.
        if (loopMode == LoopMode::Yoyo && pass % 2 == 1) continue;
        const double passStart = delay + static_cast<double>(pass) * length;
        for (auto& slot : children) {
            TweenRecord& child = *slot.record;
            if (child.killed) continue;
            const double childLo = lo - passStart - slot.at, childHi = hi - passStart - slot.at;
            const double end = child.Footprint();
            if (childHi < 0 || childLo >= end) continue;
            const double childBase = base + passStart + slot.at;
            child.CollectEvents(childLo, childHi, childBase, out);
            if (!child.call && childLo < end && end <= childHi)
                out.push_back({childBase + end, &child, false});
        }
    }
}

}  // namespace Stage
