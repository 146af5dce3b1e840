#pragma once

// The visual theme; remote configuration holds its number.
enum class GameTheme : int { Halloween = 0, Normal = 1 };
