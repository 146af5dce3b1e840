#pragma once
// The base of the two popups that show one unit: the fields the scene sets, the theme's table
// and filling the four fields from one of its rows.
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/GameTheme.h"
#include "game/ui/IPopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UnitPopup : public IPopup {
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
    void OnCloseClick();

    GameTheme ThemeGame() const { return themeGame; }
    engine::Text* TxtName() const { return txtName.get(); }
    engine::Text* TxtHp() const { return txtHp.get(); }
    engine::Text* TxtAttack() const { return txtAttack.get(); }
    engine::Image* ImgAvt() const { return imgAvt.get(); }

protected:
    // Reads the remote theme into ThemeGame() and returns its table: the Halloween one for
    // Halloween, the normal one otherwise. Throws std::out_of_range when that table is missing.
    const DataAllCharacterScriptTable& ThemedTable();
    // Fills the fields from the row; std::out_of_range naming the row when there is none.
    void ShowRow(const DataAllCharacterScriptTable& table, size_t row);

private:
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtHp;
    engine::Handle<engine::Text> txtAttack;
    engine::Handle<engine::Image> imgAvt;
    Table dataCharacterHalloween;
    Table dataCharacterOrigin;
    GameTheme themeGame = GameTheme::Halloween;
};
