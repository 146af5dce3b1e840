/*
 * Maps each event to a list of shared registrations, in the order they were added. Push walks a
 * copy of that list, so listeners may add, remove or push again while it runs; the live flag,
 * shared between copy and table, tells it which entries were removed meanwhile. An event exists
 * only while it has an entry in the table, and pushes and removals erase an entry once its list is
 * empty.
 */
#include "game/gameplay/EventBus.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"

namespace {

struct Registration {
    EventBus::Listener listener;
    bool live = true;  // false once removed, so a push in progress skips it
};
using Registrations = std::vector<std::shared_ptr<Registration>>;

std::map<GameEvent, Registrations>& Table() {
    static std::map<GameEvent, Registrations> table;
    return table;
}

// Drops the registrations of destroyed objects; true when none is left.
bool PruneDead(Registrations& list) {
    std::erase_if(list, [](const std::shared_ptr<Registration>& r) {
        if (r->listener.Alive()) return false;
        // A push further up the call stack may still hold this registration in its copy, so the
        // flag has to be cleared too.
        r->live = false;
        return true;
    });
    return list.empty();
}

}  // namespace

void EventBus::AddListener(GameEvent e, Listener listener) {
    if (!listener) return;
    // Nothing checks for duplicates: a listener added twice runs twice per push.
    Table()[e].push_back(std::make_shared<Registration>(Registration{std::move(listener)}));
}

bool EventBus::HasEvent(GameEvent e) {
    return Table().count(e) > 0;
}

void EventBus::Push(GameEvent e, const std::any& argument) {
    auto& table = Table();
    auto it = table.find(e);
    // An entry whose listeners all died with their objects counts as gone.
    if (it != table.end() && PruneDead(it->second)) {
        table.erase(it);
        it = table.end();
    }
    if (it == table.end()) {
        engine::Log::Error("Can not push. The event {0} not exist.", e);
        return;
    }
    // Copies the shared pointers, not the registrations, so a flag cleared during the push is seen
    // here.
    Registrations snapshot = it->second;
    for (auto& r : snapshot) {
        // Tested just before each call, because an earlier listener may have removed this one or
        // destroyed its object.
        if (!r->live || !r->listener.Alive()) continue;
        engine::SafeCall("EventBus.Push", [&] { r->listener(argument); });
    }
    // Listeners may have changed the table; look the entry up again.
    it = table.find(e);
    if (it != table.end() && PruneDead(it->second)) table.erase(it);
}

void EventBus::RemoveListener(GameEvent e, const Listener& listener) {
    auto& table = Table();
    auto it = table.find(e);
    if (it == table.end()) {
        engine::Log::Error("Can not remove callback. The event {0} not exist.", e);
        return;
    }
    Registrations& list = it->second;
    // Searches from the newest and removes one match: with A, B, A, the last A goes and the first
    // stays.
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
        if ((*r)->listener == listener) {
            (*r)->live = false;
            // A reverse iterator's base lies one element further on, so stepping once more makes
            // it point at the match itself.
            list.erase(std::next(r).base());
            break;
        }
    }
    if (PruneDead(list)) RemoveEvent(e);
}

void EventBus::RemoveEvent(GameEvent e) {
    auto& table = Table();
    auto it = table.find(e);
    if (it == table.end()) {
        engine::Log::Error("Can not remove event. The event {0} not exist.", e);
        return;
    }
    // Erasing the entry alone would not stop a running push, which works on its own copy.
    for (auto& r : it->second) r->live = false;
    table.erase(it);
}

int EventBus::ListenerCount(GameEvent e) {
    auto it = Table().find(e);
    return it == Table().end() ? 0 : static_cast<int>(it->second.size());
}

void EventBus::Clear() {
    for (auto& [e, list] : Table())
        for (auto& r : list) r->live = false;
    Table().clear();
}
