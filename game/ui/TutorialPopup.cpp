/*
 * Opening reads the remote theme, switches that theme's pages on and hands over to the base popup.
 * Each tap then works on the live pages of the same theme: it either moves the first page out
 * while growing the second, or closes the popup. The page counter decides which, and is compared
 * with the number of live pages.
 */
#include "game/ui/TutorialPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/data/DBController.h"
#include "game/services/GameAnalyticController.h"

void TutorialPopup::ConfigureScene(std::vector<engine::Transform*> pagesHalloween,
                                   std::vector<engine::Transform*> pagesOrigin) {
    lstPageTutorialHalloween.clear();
    for (engine::Transform* page : pagesHalloween) lstPageTutorialHalloween.emplace_back(page);
    lstPageTutorialOrigin.clear();
    for (engine::Transform* page : pagesOrigin) lstPageTutorialOrigin.emplace_back(page);
}

std::vector<engine::Transform*> TutorialPopup::Pages() const {
    const auto& list =
        theme == GameTheme::Halloween ? lstPageTutorialHalloween : lstPageTutorialOrigin;
    std::vector<engine::Transform*> pages;
    // Destroyed pages close up the list, so index 0 is the first page still alive, not necessarily
    // the first one configured.
    for (const auto& page : list)
        if (engine::Transform* t = page.get()) pages.push_back(t);
    return pages;
}

void TutorialPopup::Open(const std::any& data, float duration, engine::Ease ease,
                         std::function<void()> onComplete) {
    if (DBController* db = DBController::Instance()) db->IS_FIRST_BONUS(true);
    const int remote = Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame();
    // Any remote value other than Halloween falls back to Normal. The theme must be set before
    // Pages() is called, because it selects the list.
    theme = remote == int(GameTheme::Halloween) ? GameTheme::Halloween : GameTheme::Normal;
    for (engine::Transform* page : Pages()) page->gameObject().SetActive(true);
    IPopup::Open(data, duration, ease, std::move(onComplete));
}

void TutorialPopup::OnNextTutorialClick() {
    const std::vector<engine::Transform*> pages = Pages();
    for (engine::Transform* page : pages) page->gameObject().SetActive(true);
    if (pages.empty()) return;
    // At or past the last page: a theme with fewer pages than already paged must still close.
    if (currentPage >= int(pages.size())) {
        Close(kDuration, kCloseEase, {});
        return;
    }
    // One screen width to the left; on the canvas that is the width in canvas units.
    const float screenWidth = float(engine::Screen::width);
    const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    // Positions are in canvas units: a 1080 pixel screen with a scale factor of 2 gives a shift of
    // 540. Without a canvas the pixel width is used as it is.
    const float shift = canvas ? screenWidth / canvas->ScaleFactor() : screenWidth;
    engine::Transform& first = *pages[0];
    engine::ui::TweenLocalPosition(first, first.localPosition() - glm::vec3(shift, 0, 0), 1.0f);
    engine::ui::TweenScale(first, glm::vec3(0.0f), 1.0f);
    if (pages.size() > 1) engine::ui::TweenScale(*pages[1], glm::vec3(1.0f), 0.5f);
    engine::Log::Info("{0}", screenWidth);
    ++currentPage;
}
