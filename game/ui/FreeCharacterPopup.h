#pragma once
// Tells the player which kind of unit the gift gave and shows that kind's level-1 unit.
#include <memory>

#include "engine/core/Object.h"
#include "game/data/CharacterRange.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/GameTheme.h"
#include "game/ui/IPopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FreeCharacterPopup : public IPopup {
public:
    using Table = std::shared_ptr<const DataAllCharacterScriptTable>;

    struct Scene {
        engine::Text* txtName = nullptr;
        engine::Text* txtHp = nullptr;
        engine::Text* txtAttack = nullptr;
        engine::Image* imgAvt = nullptr;
        Table dataCharacterHalloween;
        Table dataCharacterOrigin;
    };
    void ConfigureScene(const Scene& scene);

    // `data` is the CharacterRange of the free unit.
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    // Throws std::out_of_range when the table has no row for the kind's level-1 unit.
    void ShowInforCharacter(CharacterRange kind, const DataAllCharacterScriptTable& table);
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
