#pragma once
// The card collection: two pages, one per unit kind, of eight cards each. It only shows the
// saved cards; the new-unit popup unlocks them.
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/data/CardDBs.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/GameTheme.h"
#include "game/ui/IPopup.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class Card;

// A page of cards: the page object and the content object the cards are children of, which
// scrolls along y.
struct CardScrollView {
    engine::Handle<engine::GameObject> page;
    engine::Handle<engine::Transform> content;
};

// Where card i of a page stands in its content: `columns` per row from the top-left,
// `cellSize` apart.
struct CardGrid {
    int columns = 2;
    glm::vec2 cellSize{440.0f, 330.0f};
    glm::vec2 origin{-220.0f, -170.0f};  // centre of the first card, from the content's pivot
};

class MyCardController : public IPopup {
public:
    using Table = std::shared_ptr<const DataAllCharacterScriptTable>;
    static constexpr size_t kLongRowOffset = 8;

    struct Scene {
        Table dataCharactersHalloween;
        Table dataCharactersNormal;
        engine::GameObject* shortPage = nullptr;
        engine::Transform* shortContent = nullptr;
        engine::GameObject* longPage = nullptr;
        engine::Transform* longContent = nullptr;
        // A template whose root carries a Card.
        engine::TemplateRef cardPrefab;
        engine::Button* btnShort = nullptr;
        engine::Button* btnLong = nullptr;
        CardGrid grid;
    };
    void ConfigureScene(const Scene& scene);

    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    void OnShortPageClick();
    void OnLongPageClick();
    void CloseMyCard();
    void InitData();

    GameTheme ThemeGame() const { return themeGame; }
    bool IsCardsBuilt() const { return isCardsBuilt; }
    // The card views of a page, in order; null for a child without one.
    std::vector<Card*> Cards(CharacterRange kind) const;
    engine::GameObject* ShortPage() const { return shortCardContainer.page.get(); }
    engine::GameObject* LongPage() const { return longCardContainer.page.get(); }
    engine::Button* BtnShort() const { return btnShort.get(); }
    engine::Button* BtnLong() const { return btnLong.get(); }

private:
    void LoadCardData();
    void FillShortCards(engine::Transform& content, const DataAllCharacterScriptTable& rows);
    void FillLongCards(engine::Transform& content, const DataAllCharacterScriptTable& rows);
    void FillCards(engine::Transform& content, const CardDBs* cards, CharacterRange kind,
                   const DataAllCharacterScriptTable& rows, size_t rowOffset);
    void HideCardContainers();
    void ShowPage(CharacterRange kind);

    std::shared_ptr<CardDBs> shortCards;
    std::shared_ptr<CardDBs> longCards;
    Table dataCharactersHalloween;
    Table dataCharactersNormal;
    CardScrollView shortCardContainer;
    CardScrollView longCardContainer;
    engine::TemplateRef cardPrefab;
    GameTheme themeGame = GameTheme::Halloween;
    engine::Handle<engine::Button> btnShort;
    engine::Handle<engine::Button> btnLong;
    bool isCardsBuilt = false;
    CardGrid grid;
};
