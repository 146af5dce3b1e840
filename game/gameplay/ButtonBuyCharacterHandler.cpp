/*
 * Keeps one buy button in step with the saved coins, the purchase count of its unit kind and the
 * free cells on the board. UpdateUI pulls all of these afresh and pushes the result into the
 * image, label and button, so it has to be called again whenever one of them changes. Scene
 * references and injected controllers are held as handles and tested before use.
 */
#include "game/gameplay/ButtonBuyCharacterHandler.h"

#include "engine/core/GameObject.h"
#include "engine/di/Resolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/data/Saturating.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/ui/CoinFormatter.h"

namespace {
// A rewarded purchase places two units.
constexpr int kRewardedUnits = 2;
}  // namespace

void ButtonBuyCharacterHandler::ConfigureScene(engine::Image* selfImage, engine::Button* selfButton,
                                               engine::SpriteRef coinStatus,
                                               engine::SpriteRef watchAdStatus,
                                               engine::Text* coinToBuy, BuyCharacterType buyType) {
    imgSelfBtn = engine::Handle<engine::Image>(selfImage);
    btnSelf = engine::Handle<engine::Button>(selfButton);
    sprCoinStatus = std::move(coinStatus);
    sprWatchAdStatus = std::move(watchAdStatus);
    txtCoinToBuy = engine::Handle<engine::Text>(coinToBuy);
    type = buyType;
}

void ButtonBuyCharacterHandler::Inject(engine::di::Resolver& resolver) {
    currencyController =
        engine::Handle<CurrencyController>(&resolver.Resolve<CurrencyController>());
    gamePlayController =
        engine::Handle<GamePlayController>(&resolver.Resolve<GamePlayController>());
}

void ButtonBuyCharacterHandler::UpdateUI() {
    DBController* db = DBController::Instance();
    if (!db) return;
    // The saved count holds purchases already made, so the one on offer is one higher: after 4
    // purchases the price is that of number 5.
    const int next = Saturating::Add(type == BuyCharacterType::Long ? db->NUM_LONG_CHAR_LVL1_BUY()
                                                                    : db->NUM_SHORT_CHAR_LVL1_BUY(),
                                     1);
    shownPrice = currencyController ? currencyController->GetCoinToBuyCharacter(next)
                                    : CurrencyController::PriceOf(next, db->LEVEL());
    // Without a gameplay controller the room counts as zero, which disables the button in both
    // modes.
    const int free = gamePlayController ? gamePlayController->NumBlockNonFill() : 0;
    engine::Image* image = imgSelfBtn.get();
    engine::Button* button = btnSelf.get();
    engine::Text* label = txtCoinToBuy.get();
    // Coins equal to the price still buy; the ad is offered only when they fall short.
    const bool byAd = db->COIN() < shownPrice;
    if (image) image->sprite = byAd ? sprWatchAdStatus : sprCoinStatus;
    const bool showPrice = !byAd && free > 0;
    if (label) {
        label->gameObject().SetActive(showPrice);
        if (showPrice) label->text = CoinFormatter::FormatCoin(shownPrice);
    }
    // With one free cell a coin purchase is possible but a rewarded one is not, as it needs two.
    if (button) button->interactable = byAd ? free >= kRewardedUnits : free > 0;
}
