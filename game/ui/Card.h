#pragma once
// One card of the card collection: the unit's picture, name, hp and attack, or the locked
// picture and "???" while the card is locked.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/CardDBs.h"
#include "game/data/DataCharacter.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Card : public engine::Component {
public:
    static constexpr const char* kHidden = "???";

    // What the card template sets.
    void ConfigureTemplate(engine::Image* avatar, engine::Text* name, engine::Text* hp,
                           engine::Text* attack);

    void InitCard(const DataCharacter& row, const CardData& card);

    engine::Image* ImgAvata() const { return imgAvata.get(); }
    engine::Text* TxtName() const { return txtName.get(); }
    engine::Text* TxtHp() const { return txtHp.get(); }
    engine::Text* TxtAttack() const { return txtAttack.get(); }
    bool IsUnlock() const { return isUnlock; }
    int Level() const { return _level; }
    CharacterRange TypeCharacter() const { return typeCharacter; }
    const CardData& GetCardData() const { return cardData; }

private:
    engine::Handle<engine::Image> imgAvata;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtHp;
    engine::Handle<engine::Text> txtAttack;
    bool isUnlock = false;
    int _level = 0;
    CharacterRange typeCharacter = CharacterRange::Short;
    CardData cardData;
};
