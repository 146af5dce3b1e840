#pragma once
// Reachability set by the test; counts how often the game asked.
#include "platform/reachability/IReachability.h"

namespace platform::reachability {

class FakeReachability final : public IReachability {
public:
    explicit FakeReachability(bool reachable = true) : reachable_(reachable) {}

    void SetReachable(bool reachable) { reachable_ = reachable; }
    int Queries() const { return queries_; }

    bool IsInternetReachable() const override {
        ++queries_;
        return reachable_;
    }

private:
    bool reachable_;
    mutable int queries_ = 0;
};

}  // namespace platform::reachability
