#pragma once

// The kind of a unit; saved cells and cards store the same numbers (-1 for none in a cell).
enum class CharacterRange : int { Short = 0, Long = 1 };
