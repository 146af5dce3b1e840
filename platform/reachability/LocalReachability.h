#pragma once
// The operating system's view: reachable while the routing table has a default route. The
// command line can force the answer either way.
#include <filesystem>
#include <string_view>

#include "platform/reachability/IReachability.h"

namespace platform::reachability {

enum class ReachabilityOverride { None, Online, Offline };

class LocalReachability final : public IReachability {
public:
    explicit LocalReachability(std::filesystem::path routeTable = "/proc/net/route")
        : routeTable_(std::move(routeTable)) {}

    void SetOverride(ReachabilityOverride value) { override_ = value; }
    ReachabilityOverride Override() const { return override_; }

    // Re-reads the table on each call: the game asks once a second.
    bool IsInternetReachable() const override;

    // True when a row of /proc/net/route text (after its header) has destination 00000000.
    static bool HasDefaultRoute(std::string_view routeTableText);

private:
    std::filesystem::path routeTable_;
    ReachabilityOverride override_ = ReachabilityOverride::None;
};

}  // namespace platform::reachability
