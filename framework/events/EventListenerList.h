#pragma once
// The ordered listeners of one key, with a version that every change bumps, so that a dispatch
// walking the list can tell that one of its listeners changed it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/events/EventListener.h"

namespace TrellEngine {

class EventListenerList {
public:
    void Append(EventListener listener) {
        _items.push_back(std::move(listener));
        ++_version;
    }

    /// Removes the first equal listener; false (and no change) when there is none.
    bool RemoveFirst(const EventListener& listener) {
        for (auto it = _items.begin(); it != _items.end(); ++it) {
            if (*it == listener) {
                _items.erase(it);
                ++_version;
                return true;
            }
        }
        return false;
    }

    bool IsEmpty() const { return _items.empty(); }
    std::size_t Size() const { return _items.size(); }
    const EventListener& operator[](std::size_t index) const { return _items[index]; }
    std::uint64_t Version() const { return _version; }

private:
    std::vector<EventListener> _items;
    std::uint64_t _version = 0;
};

}  // namespace TrellEngine
