#include "game/ui/EndGamePopup.h"

#include "engine/ui/Text.h"
#include "game/ui/NoThanksButton.h"

void EndGamePopup::ConfigureResult(engine::Text* earnedCoins, NoThanksButton* noThanks) {
    txtEarnedCoins = engine::Handle<engine::Text>(earnedCoins);
    noThanksButton = engine::Handle<NoThanksButton>(noThanks);
}

engine::Routine EndGamePopup::ShowNoThanksDelayed() {
    co_await engine::WaitForSeconds{kNoThanksDelay};
    if (NoThanksButton* control = noThanksButton.get()) control->Show();
}

bool EndGamePopup::TakeWayOut() {
    if (leaving) return false;
    leaving = true;
    return true;
}
