#include "framework/net/PacketStreamCutter.h"

namespace TrellEngine::Net {

void PacketStreamCutter::Clear() {
    _cache.clear();
    _head = 0;
}

void PacketStreamCutter::Compact() {
    // Moving the rest to the front once the cut part dominates keeps appends amortised O(1).
    if (_head == 0) return;
    if (_head == _cache.size()) {
        Clear();
        return;
    }
    if (_head < _cache.size() - _head) return;
    _cache.erase(_cache.begin(), _cache.begin() + static_cast<std::ptrdiff_t>(_head));
    _head = 0;
}

}  // namespace TrellEngine::Net
