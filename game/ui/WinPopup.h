#pragma once
// The win result: the coins of the win, the level-bonus badge when the ten-fold bonus was just
// paid, and the lucky-spin wheel inside it. Every way out loads the next level. It shows what the
// win saved when it was decided and writes nothing itself.
#include <any>
#include <cstdint>

#include "game/ui/EndGamePopup.h"

class WinPopup : public EndGamePopup {
public:
    void ConfigureWin(engine::GameObject* levelBonusBadge);

    // `data` is a WinResultData.
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;

    engine::GameObject* LevelBonusBadge() const { return gobjLevelBonus.get(); }

protected:
    void GoOn() override;

private:
    void ShowResult();

    engine::Handle<engine::GameObject> gobjLevelBonus;
    bool levelBonus = false;
};
