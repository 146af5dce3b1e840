/*
 * Routes requests from the game to scene objects held by handle, so a missing or destroyed object
 * turns a call into a no-op. Popups go through one helper that packs the argument into std::any;
 * two of them open from a routine after a short delay. Starting a battle chains the fade-out of
 * the controls to the appearance of the team bars. The remaining calls pass refreshes on to the
 * bars, the coin label and the buy buttons.
 */
#include "game/ui/UIController.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/tools/DebugMode.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/IPopup.h"
#include "game/ui/LevelMapBar.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/NewCharacterPopup.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/UIFadeAnim.h"
#include "game/units/CharacterBase.h"
#include "game/units/TotalHealBar.h"

namespace {

// The popup has to read the std::any with exactly the type stored by the caller, since any_cast
// does not convert: an int64_t amount cannot be read as int.
void OpenPopup(IPopup* popup, const std::any& data = {}) {
    if (popup) popup->Open(data, IPopup::kDuration, IPopup::kOpenEase, {});
}

}  // namespace

void UIController::Start() {
    // Read once: a run that becomes a debug run later does not bring the group back.
    if (engine::GameObject* cheats = refs.groupBtnCheat.get())
        cheats->SetActive(Vex::UnitTest::TestButtonsShown());
}

void UIController::ImgBlack(engine::Image* image) {
    refs.imgBlack = engine::Handle<engine::Image>(image);
}

void UIController::ImgHandClickLongBtn(engine::Image* image) {
    refs.imgHandClickLongBtn = engine::Handle<engine::Image>(image);
}

void UIController::ImgHandClickShortBtn(engine::Image* image) {
    refs.imgHandClickShortBtn = engine::Handle<engine::Image>(image);
}

void UIController::OpenMyCard() {
    OpenPopup(refs.myCardsPopup.get());
}

void UIController::OpenSetting() {
    OpenPopup(refs.settingPopup.get());
}

void UIController::OpenNewEnvPopup() {
    OpenPopup(refs.newEnvPopup.get());
}

void UIController::OpenWinPopup(int64_t coins, bool levelBonus) {
    OpenPopup(refs.winPopup.get(), std::any(WinResultData{coins, levelBonus}));
}

void UIController::OpenFailPopup(FailResultData data) {
    OpenPopup(refs.failPopup.get(), std::any(data));
}

void UIController::OpenWatchAdsPopup(int64_t coins) {
    OpenPopup(refs.watchAdsPopup.get(), std::any(coins));
}

void UIController::OpenFreeCharacter(CharacterRange kind) {
    // Every call starts its own routine, so a second call within the delay does not replace the
    // first; both will open the popup.
    StartRoutine(OpenFreeCharacterDelayed(kind));
}

void UIController::OpenUnlockNewCharacter(CharacterBase* unit) {
    // The unit is held by handle, not by raw pointer, because it may be destroyed during the
    // delay.
    StartRoutine(OpenUnlockNewCharacterDelayed(engine::Handle<CharacterBase>(unit)));
}

engine::Routine UIController::OpenFreeCharacterDelayed(CharacterRange kind) {
    co_await engine::WaitForSeconds{kDelayedOpen};
    // The popup handle is resolved after the wait, so a popup destroyed meanwhile is skipped.
    OpenPopup(refs.freeCharPopup.get(), std::any(kind));
}

engine::Routine UIController::OpenUnlockNewCharacterDelayed(engine::Handle<CharacterBase> unit) {
    co_await engine::WaitForSeconds{kDelayedOpen};
    // A unit gone in the meantime reaches the popup as null, which then opens nothing.
    OpenPopup(refs.newCharacterPopup.get(), std::any(unit.get()));
}

void UIController::ShowPopupNewEnv() {
    if (LevelMapBar* bar = refs.lvlMapBar.get()) bar->ShowPopupNewEnv();
}

void UIController::UpdateMapLevel() {
    if (LevelMapBar* bar = refs.lvlMapBar.get()) bar->UpdateUI();
}

void UIController::HideUIForBattle() {
    if (UIFadeAnim* fade = refs.uiFadeAnim.get()) {
        // The callback normally runs when a tween ends, by which time this controller may be gone
        // with its scene; the handle lets it check first.
        fade->HideUI([self = engine::Handle<UIController>(this)] {
            if (self) self->ShowHealBar();
        });
    } else {
        // Without the fade component nothing would call back, so the team bars are shown right
        // away.
        ShowHealBar();
    }
    // Kept outside the callback so the map bar does not wait for the slide. If the fade has no
    // short-range buy button, the team bars have already been shown by this point.
    if (LevelMapBar* bar = refs.lvlMapBar.get()) bar->Hide();
}

void UIController::ShowHealBar() {
    if (TotalHealBar* bar = refs.healBar.get()) bar->Show();
}

void UIController::SetTotalHpOfPlayer() {
    if (TotalHealBar* bar = refs.healBar.get()) bar->UpdateHpBarForPlayer();
}

void UIController::SetTotalHpOfEnemy() {
    if (TotalHealBar* bar = refs.healBar.get()) bar->UpdateHpBarForEnemy();
}

float UIController::GetEnemyDamageWasHited() const {
    const TotalHealBar* bar = refs.healBar.get();
    // With no team bar in the scene the result is 0.
    return bar ? bar->GetFillAmountOf(Team::TeamA) : 0.0f;
}

void UIController::UpdateCoinUI() {
    const DBController* db = DBController::Instance();
    engine::Text* label = refs.txtCoin.get();
    // The label keeps its previous text when either the data or the label is missing.
    if (db && label) label->text = CoinFormatter::FormatCoin(db->COIN());
}

void UIController::UpdateBuyCharBtn() {
    // The two buttons are refreshed independently, so one may be absent.
    if (ButtonBuyCharacterHandler* shortBuy = refs.shortBuyCharHandler.get()) shortBuy->UpdateUI();
    if (ButtonBuyCharacterHandler* longBuy = refs.longBuyCharHandler.get()) longBuy->UpdateUI();
}
