#pragma once
// A paged help popup with one page list per theme. The first tap slides page 1 away and grows
// page 2; a tap on the last page closes it.
#include <vector>

#include "engine/core/Object.h"
#include "game/gameplay/GameTheme.h"
#include "game/ui/IPopup.h"

namespace engine {
class Transform;
}

class TutorialPopup : public IPopup {
public:
    void ConfigureScene(std::vector<engine::Transform*> pagesHalloween,
                        std::vector<engine::Transform*> pagesOrigin);

    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    void OnNextTutorialClick();

    GameTheme Theme() const { return theme; }
    int CurrentPage() const { return currentPage; }
    // The pages of the theme read at the last opening; destroyed pages are left out.
    std::vector<engine::Transform*> Pages() const;

private:
    std::vector<engine::Handle<engine::Transform>> lstPageTutorialHalloween;
    std::vector<engine::Handle<engine::Transform>> lstPageTutorialOrigin;
    GameTheme theme = GameTheme::Halloween;
    int currentPage = 1;
};
