#pragma once
// Asked to open after every merge with the unit the merge made: unlocks that unit's card and
// shows the unit only when the card was still locked. Reports each completed collection to the
// install-attribution service.
#include <memory>

#include "engine/core/Object.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/GameTheme.h"
#include "game/ui/IPopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CharacterBase;

class NewCharacterPopup : public IPopup {
public:
    using Table = std::shared_ptr<const DataAllCharacterScriptTable>;

    static constexpr const char* kUnlockAllLongRange = "UNLOCK_ALL_LONG_RANGE";
    static constexpr const char* kUnlockAllCloseRange = "UNLOCK_ALL_CLOSE_RANGE";
    static constexpr const char* kUnlockAll = "UNLOCK_ALL";

    struct Scene {
        engine::Text* txtName = nullptr;
        engine::Text* txtHp = nullptr;
        engine::Text* txtAttack = nullptr;
        engine::Image* imgAvt = nullptr;
        Table dataCharacterHalloween;
        Table dataCharacterOrigin;
    };
    void ConfigureScene(const Scene& scene);

    // `data` is the CharacterBase* the merge made (a null or destroyed unit opens nothing).
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    // Throws std::out_of_range when the table has no row for the unit.
    void ShowInforCharacter(const CharacterBase& unit, const DataAllCharacterScriptTable& table);
    void OnCloseClick();

    GameTheme ThemeGame() const { return themeGame; }
    engine::Text* TxtName() const { return txtName.get(); }
    engine::Text* TxtHp() const { return txtHp.get(); }
    engine::Text* TxtAttack() const { return txtAttack.get(); }
    engine::Image* ImgAvt() const { return imgAvt.get(); }

private:
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtHp;
    engine::Handle<engine::Text> txtAttack;
    engine::Handle<engine::Image> imgAvt;
    Table dataCharacterHalloween;
    Table dataCharacterOrigin;
    GameTheme themeGame = GameTheme::Halloween;
};
