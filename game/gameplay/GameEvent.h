#pragma once
// The named events of the event hub.
#include <iosfwd>

enum class GameEvent : int { ShowNetworkError = 0, NormalLight = 1, UpdateCoinEndGame = 2 };

// The enumerator's own name ("NormalLight"); the number for a value outside the list.
const char* ToString(GameEvent e);
std::ostream& operator<<(std::ostream& os, GameEvent e);
