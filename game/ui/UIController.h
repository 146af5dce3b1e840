#pragma once
// The heads-up display and popup hub of the game scene: every popup is opened through it with
// the same timing; it forwards the team hp totals to the team bars, refreshes the coin text and
// the buy buttons, hides the setup controls for the battle, and lends a few of its scene objects
// to the tutorial and the input handler.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/data/CharacterRange.h"
#include "game/gameplay/FailResultData.h"
#include "game/gameplay/WinResultData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ButtonBuyCharacterHandler;
class CharacterBase;
class IPopup;
class LevelMapBar;
class MinigamePopup;
class NewCharacterPopup;
class SettingPopup;
class TotalHealBar;
class TutorialPopup;
class UIFadeAnim;

class UIController : public engine::Component {
public:
    static constexpr float kDelayedOpen = 0.2f;

    // The scene objects it holds, as the scene sets them.
    struct SceneRefs {
        engine::Handle<MinigamePopup> minigamePopup;
        engine::Handle<IPopup> myCardsPopup;
        engine::Handle<IPopup> winPopup;
        engine::Handle<IPopup> failPopup;
        engine::Handle<IPopup> newEnvPopup;
        engine::Handle<IPopup> freeCharPopup;
        engine::Handle<IPopup> watchAdsPopup;
        engine::Handle<LevelMapBar> lvlMapBar;
        engine::Handle<UIFadeAnim> uiFadeAnim;
        engine::Handle<TotalHealBar> healBar;
        engine::Handle<NewCharacterPopup> newCharacterPopup;
        engine::Handle<SettingPopup> settingPopup;
        engine::Handle<engine::Text> txtCoin;
        engine::Handle<ButtonBuyCharacterHandler> shortBuyCharHandler;
        engine::Handle<ButtonBuyCharacterHandler> longBuyCharHandler;
        engine::Handle<engine::Button> btnPlay;
        engine::Handle<engine::GameObject> groupBtnCheat;
        engine::Handle<TutorialPopup> tutorialPopup;
        engine::Handle<engine::Image> imgBlack;
        engine::Handle<engine::Image> imgHandClickLongBtn;
        engine::Handle<engine::Image> imgHandClickShortBtn;
    };

    // The scene fills these before the scene starts.
    SceneRefs& EditScene() { return refs; }
    const SceneRefs& Scene() const { return refs; }

    ::MinigamePopup* MinigamePopup() const { return refs.minigamePopup.get(); }
    ButtonBuyCharacterHandler* ShortBuyCharHandler() const {
        return refs.shortBuyCharHandler.get();
    }
    ButtonBuyCharacterHandler* LongBuyCharHandler() const { return refs.longBuyCharHandler.get(); }
    engine::Button* BtnPlay() const { return refs.btnPlay.get(); }
    engine::Image* ImgBlack() const { return refs.imgBlack.get(); }
    void ImgBlack(engine::Image* image);
    engine::Image* ImgHandClickLongBtn() const { return refs.imgHandClickLongBtn.get(); }
    void ImgHandClickLongBtn(engine::Image* image);
    engine::Image* ImgHandClickShortBtn() const { return refs.imgHandClickShortBtn.get(); }
    void ImgHandClickShortBtn(engine::Image* image);

    // Popups: each opens with IPopup::kDuration, the overshooting ease-out and no callback.
    void OpenMyCard();
    void OpenSetting();
    void OpenNewEnvPopup();
    // `levelBonus`: the ten-fold bonus was paid and `coins` is that bonus.
    void OpenWinPopup(int64_t coins, bool levelBonus = false);
    void OpenFailPopup(FailResultData data);
    void OpenWatchAdsPopup(int64_t coins);
    // Each call opens its popup kDelayedOpen seconds later, with its own argument.
    void OpenFreeCharacter(CharacterRange kind);
    void OpenUnlockNewCharacter(CharacterBase* unit);

    // The level map bar.
    void ShowPopupNewEnv();
    void UpdateMapLevel();

    // Slides the setup controls away, hides the map bar at once, shows the team bars at the end.
    void HideUIForBattle();

    // The team bars.
    void SetTotalHpOfPlayer();
    void SetTotalHpOfEnemy();
    // The share of the enemy team's hp removed, 0 to 100.
    float GetEnemyDamageWasHited() const;

    // The saved coin balance, short form.
    void UpdateCoinUI();
    void UpdateBuyCharBtn();

    void Start() override;

private:
    engine::Routine OpenFreeCharacterDelayed(CharacterRange kind);
    engine::Routine OpenUnlockNewCharacterDelayed(engine::Handle<CharacterBase> unit);
    void ShowHealBar();

    SceneRefs refs;
};
