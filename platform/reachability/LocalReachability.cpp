/*
 * Answers from a forced override first and otherwise from the text of the route table, which is
 * read afresh and handed to a static parser.
 */
#include "platform/reachability/LocalReachability.h"

#include <fstream>
#include <sstream>
#include <string>

namespace platform::reachability {

bool LocalReachability::HasDefaultRoute(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (header) {  // "Iface Destination Gateway Flags ..."
            header = false;
            continue;
        }
        std::istringstream fields(line);
        std::string iface, destination;
        // A row with fewer than two fields fails the extraction and is passed over.
        if (fields >> iface >> destination && destination == "00000000") return true;
    }
    return false;
}

bool LocalReachability::IsInternetReachable() const {
    if (override_ == ReachabilityOverride::Online) return true;
    if (override_ == ReachabilityOverride::Offline) return false;
    std::ifstream in(routeTable_);
    // A table that cannot be opened counts as offline.
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    return HasDefaultRoute(text.str());
}

}  // namespace platform::reachability
