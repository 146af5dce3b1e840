/*
 * Connects game code and test through shared fakes: the constructor installs in the service
 * registry the same objects the public members expose, so a test scripts and inspects what the
 * game calls. The analytics and attribution fakes are built on the one timeline, and the query
 * methods read it back filtered by source and type. The base class is built first, so the store is
 * in place before the services are installed.
 */
#pragma once
// The game world with the outside services replaced by their scriptable fakes, installed in the
// registry; analytics and attribution share one timeline. Spawn builds a service object the way
// a scene does: fields first, then Awake.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/services/AdsController.h"
#include "game/services/Services.h"
#include "game/services/TemplateResources.h"
#include "game/tools/DebugMode.h"
#include "platform/EventTimeline.h"
#include "platform/Settings.h"
#include "platform/ads/FakeAdMediation.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/attribution/FakeAttribution.h"
#include "platform/review/FakeStoreReview.h"
#include "tests/support/GameWorld.h"

namespace tl::test {

class ServiceWorld : public GameWorld {
public:
    explicit ServiceWorld(
        std::shared_ptr<engine::KeyValueStore> store = std::make_shared<engine::MemoryStore>(),
        std::shared_ptr<const platform::Settings> settings = nullptr)
        : GameWorld(std::move(store)) {
        // The braces fill the registry's fields by position, so this order has to match their
        // declaration. Settings stay null unless the caller passes some.
        Services::Install({ads, analytics, attribution, review, std::move(settings)});
    }

    // T has to be named at the call, since a lambda argument can't deduce it through
    // std::function.
    template <class T>
    T& Spawn(const std::string& name, const std::function<void(T&)>& configure = {}) {
        engine::GameObject& go = engine::GameObject::Create(name);
        // On an active object AddComponent would wake the component at once, before configure had
        // set its fields.
        go.SetActive(false);
        T& component = go.AddComponent<T>();
        if (configure) configure(component);
        go.SetActive(true);
        return component;
    }

    // Names of the records of one source ("analytics" or "attribution") and type, in order.
    std::vector<std::string> Named(const std::string& source, const std::string& type) const {
        std::vector<std::string> names;
        // A missing key reads as "", so a matching record without a name still adds an empty entry
        // and the result lines up with Records.
        for (const auto& r : timeline->Records())
            if (r.value("source", "") == source && r.value("type", "") == type)
                names.push_back(r.value("name", ""));
        return names;
    }
    std::vector<std::string> DesignEvents() const { return Named("analytics", "design"); }
    std::vector<std::string> AttributionEvents() const { return Named("attribution", "event"); }
    std::vector<nlohmann::ordered_json> Records(const std::string& source,
                                                const std::string& type) const {
        // Holds copies, so later events don't change a result already taken.
        std::vector<nlohmann::ordered_json> out;
        for (const auto& r : timeline->Records())
            if (r.value("source", "") == source && r.value("type", "") == type) out.push_back(r);
        return out;
    }

    // Must stay declared above analytics and attribution: members are initialised in declaration
    // order and both take this pointer.
    std::shared_ptr<platform::EventTimeline> timeline = std::make_shared<platform::EventTimeline>();
    std::shared_ptr<platform::ads::FakeAdMediation> ads =
        std::make_shared<platform::ads::FakeAdMediation>();
    std::shared_ptr<platform::analytics::FakeAnalytics> analytics =
        std::make_shared<platform::analytics::FakeAnalytics>(timeline);
    std::shared_ptr<platform::attribution::FakeAttribution> attribution =
        std::make_shared<platform::attribution::FakeAttribution>(timeline);
    std::shared_ptr<platform::review::FakeStoreReview> review =
        std::make_shared<platform::review::FakeStoreReview>();
};

}  // namespace tl::test
