#pragma once
// Whether the device can reach the internet, by any means.
namespace platform::reachability {

class IReachability {
public:
    IReachability() = default;
    IReachability(const IReachability&) = delete;
    IReachability& operator=(const IReachability&) = delete;
    virtual ~IReachability() = default;

    virtual bool IsInternetReachable() const = 0;
};

}  // namespace platform::reachability
