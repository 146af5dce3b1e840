#pragma once
// The event type of every service interface: listeners run in registration order, each inside
// its own SafeCall, so one throwing listener neither stops the others nor the caller.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SafeCall.h"

namespace platform {

using ListenerId = std::uint64_t;

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    // An empty function is not registered; it returns 0, an id that never names a listener.
    ListenerId Add(Fn fn) {
        if (!fn) return 0;
        entries_.push_back({++lastId_, std::make_shared<Fn>(std::move(fn))});
        return lastId_;
    }

    bool Remove(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }

    // Runs the listeners registered when the call starts; one removed by an earlier listener of
    // the same call is skipped, one added during the call waits for the next.
    void Invoke(std::string_view where, Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (!Contains(e.id)) continue;
            engine::SafeCall(where, [&] { (*e.fn)(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Fn>
            fn;  // shared so a listener that removes itself stays alive while it runs
    };

    bool Contains(ListenerId id) const {
        for (const Entry& e : entries_)
            if (e.id == id) return true;
        return false;
    }

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace platform
