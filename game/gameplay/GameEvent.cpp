/*
 * Turns an event into text: ToString gives null for a value that has no case, and the stream
 * operator then prints the number instead.
 */
#include "game/gameplay/GameEvent.h"

#include <ostream>

const char* ToString(GameEvent e) {
    switch (e) {
        case GameEvent::ShowNetworkError:
            return "ShowNetworkError";
        case GameEvent::NormalLight:
            return "NormalLight";
        case GameEvent::UpdateCoinEndGame:
            return "UpdateCoinEndGame";
    }
    return nullptr;
}

std::ostream& operator<<(std::ostream& os, GameEvent e) {
    if (const char* name = ToString(e)) return os << name;
    return os << static_cast<int>(e);
}
