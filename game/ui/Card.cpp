/*
 * Fills one card's widgets from a character row and the player's card state, skipping a widget
 * that is not set and still filling the rest.
 */
#include "game/ui/Card.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SpriteCatalog.h"
#include "game/ui/StatText.h"

void Card::ConfigureTemplate(engine::Image* avatar, engine::Text* name, engine::Text* hp,
                             engine::Text* attack) {
    imgAvata = engine::Handle<engine::Image>(avatar);
    txtName = engine::Handle<engine::Text>(name);
    txtHp = engine::Handle<engine::Text>(hp);
    txtAttack = engine::Handle<engine::Text>(attack);
}

void Card::InitCard(const DataCharacter& row, const CardData& card) {
    cardData = card;
    _level = row.characterInfo.level;
    // The lock state comes from the card while the texts, level and kind come from the row, so the
    // caller must pass a row and a card of the same unit.
    isUnlock = card.isUnlock;
    typeCharacter = row.typeCharacter;
    if (engine::Image* image = imgAvata.get())
        image->sprite =
            SpriteCatalog::Find(isUnlock ? row.sprCharacterUnlock : row.sprCharacterLock);
    // The name is shown for a locked card too.
    if (engine::Text* text = txtName.get()) text->text = row.nameCharacter;
    if (engine::Text* text = txtHp.get())
        text->text = isUnlock ? StatText(row.characterInfo.hp) : kHidden;
    if (engine::Text* text = txtAttack.get())
        text->text = isUnlock ? StatText(row.characterInfo.damage) : kHidden;
}
