#pragma once

// The game's sound effects; stored as int.
enum class SoundName : int {
    Click = 0,
    Coin = 1,
    LuckySpin = 2,
    Merge = 3,
    Popup = 4,
    BuyCharacter = 5,
    Win = 6,
};

// The enumerator's own name ("Merge"), which is also the name of its clip; "" outside the list.
inline const char* ToString(SoundName name) {
    switch (name) {
        case SoundName::Click:
            return "Click";
        case SoundName::Coin:
            return "Coin";
        case SoundName::LuckySpin:
            return "LuckySpin";
        case SoundName::Merge:
            return "Merge";
        case SoundName::Popup:
            return "Popup";
        case SoundName::BuyCharacter:
            return "BuyCharacter";
        case SoundName::Win:
            return "Win";
    }
    return "";
}
