#pragma once
// The scene a run starts in: a title over the network check. It holds the long-lived network
// checker with its blocking popup, and moves on to the loading scene once the internet is there.
namespace engine {
class Runtime;
}

class NetworkChecker;

namespace content {

inline constexpr const char* kFirstScene = "First";

void RegisterFirstScene(engine::Runtime& runtime);
// Makes the scene's objects in the current runtime (what the registered builder runs).
void BuildFirstScene();
// The network checker on a root object, its popup a child canvas (closed): the pair survives
// scene loads once the checker starts.
NetworkChecker& BuildNetworkChecker();

}  // namespace content
