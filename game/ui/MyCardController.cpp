/*
 * Fills the two card pages from the saved card lists and the current theme's unit table, then
 * shows one page at a time. Open picks the theme, loads the lists, fills both pages and selects
 * the short one before the base popup opens. FillCards ties entry i to a table row and to the
 * content's child i, so views made at one opening are refilled at the next. ShowPage serves Open
 * and both page buttons, and CloseMyCard hides the pages once the closing ends.
 */
#include "game/ui/MyCardController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/data/DBController.h"
#include "game/services/GameAnalyticController.h"
#include "game/ui/AudioController.h"
#include "game/ui/Card.h"

void MyCardController::ConfigureScene(const Scene& scene) {
    dataCharactersHalloween = scene.dataCharactersHalloween;
    dataCharactersNormal = scene.dataCharactersNormal;
    shortCardContainer = {engine::Handle<engine::GameObject>(scene.shortPage),
                          engine::Handle<engine::Transform>(scene.shortContent)};
    longCardContainer = {engine::Handle<engine::GameObject>(scene.longPage),
                         engine::Handle<engine::Transform>(scene.longContent)};
    cardPrefab = scene.cardPrefab;
    btnShort = engine::Handle<engine::Button>(scene.btnShort);
    btnLong = engine::Handle<engine::Button>(scene.btnLong);
    grid = scene.grid;
}

void MyCardController::Open(const std::any& data, float duration, engine::Ease ease,
                            std::function<void()> onComplete) {
    // Read again at each opening, and before InitData, which picks the table by it. The cast is
    // unchecked: a value that is neither Halloween nor Normal matches no table, and the cards stay
    // as they were.
    themeGame = GameTheme(Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame());
    LoadCardData();
    InitData();
    ShowPage(CharacterRange::Short);
    for (const CardScrollView* view : {&shortCardContainer, &longCardContainer}) {
        if (engine::Transform* content = view->content.get()) {
            // Only y is reset, so a page left scrolled reopens at its top with its x and z kept.
            glm::vec3 top = content->localPosition();
            top.y = 0;
            engine::ui::TweenLocalPosition(*content, top, 0.0f);
        }
    }
    IPopup::Open(data, duration, ease, std::move(onComplete));
}

void MyCardController::OnShortPageClick() {
    if (AudioController* audio = audioController.get()) audio->PlaySound(SoundName::Click, false);
    ShowPage(CharacterRange::Short);
}

void MyCardController::OnLongPageClick() {
    if (AudioController* audio = audioController.get()) audio->PlaySound(SoundName::Click, false);
    ShowPage(CharacterRange::Long);
}

void MyCardController::CloseMyCard() {
    // The pages are hidden in the completion callback, so the cards stay visible while the popup
    // closes. The handle covers a controller destroyed before the callback runs.
    Close(kDuration, kCloseEase, [self = engine::Handle<MyCardController>(this)] {
        if (self) self->HideCardContainers();
    });
}

void MyCardController::InitData() {
    const Table* table = nullptr;
    if (themeGame == GameTheme::Halloween) table = &dataCharactersHalloween;
    if (themeGame == GameTheme::Normal) table = &dataCharactersNormal;
    if (table && *table) {
        if (engine::Transform* content = shortCardContainer.content.get())
            FillShortCards(*content, **table);
        if (engine::Transform* content = longCardContainer.content.get())
            FillLongCards(*content, **table);
    }
    // Set even when no table was found. From the next call on, FillCards takes existing children
    // by position and makes those still absent.
    isCardsBuilt = true;
}

std::vector<Card*> MyCardController::Cards(CharacterRange kind) const {
    std::vector<Card*> cards;
    const CardScrollView& view =
        kind == CharacterRange::Long ? longCardContainer : shortCardContainer;
    // A child without a Card stays in the list as null, so an index in the result is also the
    // child's index. A destroyed content gives an empty list.
    if (engine::Transform* content = view.content.get())
        for (int i = 0; i < content->childCount(); ++i)
            cards.push_back(content->GetChild(i)->gameObject().GetComponent<Card>());
    return cards;
}

void MyCardController::LoadCardData() {
    const DBController* db = DBController::Instance();
    // Without a database both lists become null, and FillCards then returns before touching a
    // card.
    shortCards = db ? db->SHORT_CARDS() : nullptr;
    longCards = db ? db->LONG_CARDS() : nullptr;
}

void MyCardController::FillShortCards(engine::Transform& content,
                                      const DataAllCharacterScriptTable& rows) {
    FillCards(content, shortCards.get(), CharacterRange::Short, rows, 0);
}

void MyCardController::FillLongCards(engine::Transform& content,
                                     const DataAllCharacterScriptTable& rows) {
    // Long rows follow the eight short ones: entry 0 reads row 8 and entry 7 reads row 15.
    FillCards(content, longCards.get(), CharacterRange::Long, rows, kLongRowOffset);
}

void MyCardController::FillCards(engine::Transform& content, const CardDBs* cards,
                                 CharacterRange kind, const DataAllCharacterScriptTable& rows,
                                 size_t rowOffset) {
    if (!cards) return;
    // A kind has eight rows in the table; a longer saved list must not show the next kind's.
    const size_t count = std::min(cards->data.size(), kLongRowOffset);
    for (size_t i = 0; i < count; ++i) {
        const CardData& entry = cards->data[i];
        // A skipped entry still uses up its index, so later ones keep their rows: with short entry
        // 2 skipped, entry 3 still reads row 3.
        if (entry.type != kind) continue;
        const DataCharacter* row = rows.At(i + rowOffset);
        if (!row) {
            engine::Log::Error("MyCardController: no unit table row {0}", i + rowOffset);
            continue;
        }
        Card* card = nullptr;
        // Reused by position; a view that is not there yet (the first filling had no table or
        // skipped an entry) is made now rather than leaving the card unshown.
        if (isCardsBuilt && int(i) < content.childCount())
            card = content.GetChild(int(i))->gameObject().GetComponent<Card>();
        // A view is made only when the content has no child at i, so refilling a complete page
        // adds nothing.
        if (!card && cardPrefab && int(i) >= content.childCount()) {
            engine::GameObject& made = engine::Instantiate(cardPrefab, &content);
            // Placed in world space by Instantiate, which means nothing under a panel resting
            // at scale zero: lay the card out in its content instead.
            made.transform().SetLocalPosition(glm::vec3(0.0f));
            made.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            card = made.GetComponent<Card>();
            if (auto* rt = made.GetComponent<engine::RectTransform>()) {
                // At least one column, since the slot is divided by this number below.
                const int columns = std::max(grid.columns, 1);
                // The new view is already a child, so its slot is the count less one. As the
                // fourth child with the default grid it has slot 3, column 1, row 1, and stands at
                // (-220 + 440, -170 - 330) = (220, -500).
                const int slot = content.childCount() - 1;
                const int row = slot / columns;
                rt->anchoredPosition =
                    grid.origin + glm::vec2(float(slot % columns) * grid.cellSize.x,
                                            -float(row) * grid.cellSize.y);
            }
        }
        // Runs for reused views too, which is how a card unlocked since the last opening gets its
        // new state.
        if (card) card->InitCard(*row, entry);
    }
}

void MyCardController::HideCardContainers() {
    if (engine::GameObject* page = shortCardContainer.page.get()) page->SetActive(false);
    if (engine::GameObject* page = longCardContainer.page.get()) page->SetActive(false);
}

void MyCardController::ShowPage(CharacterRange kind) {
    // The button of the page on show is disabled and the other enabled, so a press always leads to
    // the other page.
    const bool isLong = kind == CharacterRange::Long;
    if (engine::Button* button = btnLong.get()) button->interactable = !isLong;
    if (engine::Button* button = btnShort.get()) button->interactable = isLong;
    if (engine::GameObject* page = shortCardContainer.page.get()) page->SetActive(!isLong);
    if (engine::GameObject* page = longCardContainer.page.get()) page->SetActive(isLong);
}
