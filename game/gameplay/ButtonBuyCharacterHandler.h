#pragma once
// One of the two buy buttons of the heads-up display: the coin price of the next level-1 unit of
// its kind when the coins reach it, otherwise the rewarded-ad offer, and interactable only while
// the player's side has room for what the press would place.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class CurrencyController;
class GamePlayController;

enum class BuyCharacterType : int32_t { Short = 0, Long = 1 };

class ButtonBuyCharacterHandler : public engine::Component {
public:
    // What the scene sets, as an editor would.
    void ConfigureScene(engine::Image* selfImage, engine::Button* selfButton,
                        engine::SpriteRef coinStatus, engine::SpriteRef watchAdStatus,
                        engine::Text* coinToBuy, BuyCharacterType buyType);

    void Inject(engine::di::Resolver& resolver) override;

    void UpdateUI();

    BuyCharacterType Type() const { return type; }
    engine::Image* ImgSelfBtn() const { return imgSelfBtn.get(); }
    engine::Button* BtnSelf() const { return btnSelf.get(); }
    engine::Text* TxtCoinToBuy() const { return txtCoinToBuy.get(); }
    const engine::SpriteRef& SprCoinStatus() const { return sprCoinStatus; }
    const engine::SpriteRef& SprWatchAdStatus() const { return sprWatchAdStatus; }
    // The price the last refresh showed or compared against.
    int64_t ShownPrice() const { return shownPrice; }

private:
    engine::Handle<engine::Image> imgSelfBtn;
    engine::Handle<engine::Button> btnSelf;
    engine::SpriteRef sprCoinStatus;
    engine::SpriteRef sprWatchAdStatus;
    engine::Handle<engine::Text> txtCoinToBuy;
    engine::Handle<CurrencyController> currencyController;
    engine::Handle<GamePlayController> gamePlayController;
    BuyCharacterType type = BuyCharacterType::Short;
    int64_t shownPrice = 0;
};
