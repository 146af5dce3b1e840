/*
 * Holds the text of each key once, so that writing a default, loading and saving a value all name
 * the same stored entry. The strings are what a device's existing save is found by: with one
 * changed, the value saved under the old text is no longer found and the default takes its place.
 */
#pragma once
// The keys of the save store, in the order of loading.
#include <string>

struct DBKeys {
    static inline const std::string COIN{"COIN"};
    static inline const std::string DATA_BOARD{"DATA_BOARD"};
    static inline const std::string LEVEL{"LEVEL"};
    static inline const std::string PRICE_CHARACTER_SHORT{"PRICE_CHARACTER_SHORT"};
    static inline const std::string SHORT_CARDS{"SHORT_CARDS"};
    static inline const std::string LONG_CARDS{"LONG_CARDS"};
    static inline const std::string ENV_UNLOCKED_ID{"ENV_UNLOCKED_ID"};
    static inline const std::string IS_GET_BONUS{"IS_GET_BONUS"};
    static inline const std::string IS_SOUND_ON{"IS_SOUND_ON"};
    static inline const std::string IS_VIBRATE_ON{"IS_VIBRATE_ON"};
    static inline const std::string IS_REVIEW{"IS_REVIEW"};
    static inline const std::string NUM_SHORT_CHAR_LVL1_BUY{"NUM_SHORT_CHAR_LVL1_BUY"};
    static inline const std::string NUM_LONG_CHAR_LVL1_BUY{"NUM_LONG_CHAR_LVL1_BUY"};
    static inline const std::string LEVEL_TAKE_CHAR{"LEVEL_TAKE_CHAR"};
    static inline const std::string LEVEL_RECEIVED_BONUS{"LEVEL_RECEIVED_BONUS"};
    // The one key whose text differs from its property, IS_FIRST_PLAY; renaming it to match would
    // lose the flag in existing saves.
    static inline const std::string FIRST_PLAY{"FIRST_PLAY"};
    static inline const std::string IS_FIRST_BONUS{"IS_FIRST_BONUS"};
    static inline const std::string QUALITY{"QUALITY"};
    static inline const std::string STAGE_TUTORIAL{"STAGE_TUTORIAL"};
    static inline const std::string TOTAL_COIN{"TOTAL_COIN"};
    static inline const std::string IS_FAIL_CUR_LEVEL{"IS_FAIL_CUR_LEVEL"};
};
