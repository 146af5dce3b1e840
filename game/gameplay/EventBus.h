#pragma once
// The game-wide hub of named events with one untyped argument. Its table outlives scene loads.
//
// A listener is identified by its object and method, so removing "the same" listener works with
// a freshly bound delegate. A push runs the registrations present when it began: listeners added
// during the push wait for the next one, and a listener removed during the push (by itself or by
// another) is not run again. A registration whose scene object has been destroyed is dropped.
#include <any>

#include "engine/core/Delegate.h"
#include "game/gameplay/GameEvent.h"

class EventBus {
public:
    using Listener = engine::Delegate<void(const std::any&)>;

    static void AddListener(GameEvent e, Listener listener);
    template <class C>
    static void AddListener(GameEvent e, C* object, void (C::*method)(const std::any&)) {
        AddListener(e, Listener::Bind(object, method));
    }

    static bool HasEvent(GameEvent e);
    // Every listener runs inside its own exception boundary, so one failure stops no other.
    static void Push(GameEvent e, const std::any& argument = {});

    static void RemoveListener(GameEvent e, const Listener& listener);
    template <class C>
    static void RemoveListener(GameEvent e, C* object, void (C::*method)(const std::any&)) {
        RemoveListener(e, Listener::Bind(object, method));
    }
    static void RemoveEvent(GameEvent e);

    // Registrations of the event, dead ones included until the next push or removal.
    static int ListenerCount(GameEvent e);
    // Empties the table, as at a fresh start of the application (test fixtures).
    static void Clear();
};
