/*
 * Unlocks the card of a freshly merged unit, hands the collection back to the database and sends
 * the milestone events. The unit's level gives both the card's place in the saved list and its
 * table row. The popup opens only for a card still locked, while the save and the event checks
 * also run for one already unlocked.
 */
#include "game/ui/NewCharacterPopup.h"

#include "engine/core/Log.h"
#include "game/data/DBController.h"
#include "game/services/Services.h"
#include "game/units/CharacterBase.h"
#include "platform/attribution/IAttribution.h"

namespace {

constexpr int kMaxLevel = 8;
constexpr size_t kLongRowOffset = 7;

void SendAttribution(const char* name) {
    if (auto attribution = Services::Attribution()) attribution->LogEvent(name);
}

bool MaxLevelUnlocked(const std::shared_ptr<CardDBs>& cards) {
    // The size is tested first, so a shorter list counts as not unlocked instead of being read
    // past its end.
    return cards && cards->data.size() >= size_t(kMaxLevel) && cards->data[kMaxLevel - 1].isUnlock;
}

CharacterBase* UnitOf(const std::any& data) {
    // The pointer form of any_cast gives null for another type, so a handle can be tried first.
    // The value form below throws std::bad_any_cast when the data holds neither.
    if (const auto* handle = std::any_cast<engine::Handle<CharacterBase>>(&data))
        return handle->get();
    return std::any_cast<CharacterBase*>(data);
}

}  // namespace

void NewCharacterPopup::Open(const std::any& data, float duration, engine::Ease ease,
                             std::function<void()> onComplete) {
    const auto& table = ThemedTable();
    CharacterBase* unit = UnitOf(data);
    DBController* db = DBController::Instance();
    if (!unit || !db) return;

    const bool isLong = unit->GetTypeCharacter() == 1;
    std::shared_ptr<CardDBs> cards = isLong ? db->LONG_CARDS() : db->SHORT_CARDS();
    const int level = unit->GetLevel();
    // Saved data: a collection of another length must not be indexed past its end.
    if (!cards || level < 1 || size_t(level) > cards->data.size()) {
        engine::Log::Error("NewCharacterPopup: no card of level {0} in the {1} collection", level,
                           isLong ? "long-range" : "short-range");
        return;
    }
    CardData& card = cards->data[size_t(level - 1)];
    if (!card.isUnlock) {
        // Comes before the unlock: if the table has no row this throws, and the card stays locked.
        ShowInforCharacter(*unit, table);
        card.isUnlock = true;
        IPopup::Open(data, duration, ease, std::move(onComplete));
    }

    if (isLong) {
        if (level == kMaxLevel) SendAttribution(kUnlockAllLongRange);
        db->LONG_CARDS(cards);
    } else {
        if (level == kMaxLevel) SendAttribution(kUnlockAllCloseRange);
        db->SHORT_CARDS(cards);
    }
    if (MaxLevelUnlocked(db->SHORT_CARDS()) && MaxLevelUnlocked(db->LONG_CARDS()))
        SendAttribution(kUnlockAll);
}

void NewCharacterPopup::ShowInforCharacter(const CharacterBase& unit,
                                           const DataAllCharacterScriptTable& table) {
    const int level = unit.GetLevel();
    // Levels count from 1. Short levels 1 to 8 read rows 0 to 7; long level 1 reads row 1 + 7 = 8
    // and level 8 reads row 15.
    const size_t row =
        unit.GetTypeCharacter() == 1 ? size_t(level) + kLongRowOffset : size_t(level) - 1;
    ShowRow(table, row);
}
