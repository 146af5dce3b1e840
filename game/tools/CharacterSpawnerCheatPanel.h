#pragma once
// A test panel that numbers its buttons 1, 2, ... and forwards the pressed level to the match
// controller's test spawn of its unit kind.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CharacterSpawnerButton;
class GamePlayController;

class CharacterSpawnerCheatPanel : public engine::Component {
public:
    // Units exist for levels 1 to 8 only; further buttons are hidden.
    static constexpr int kMaxButtons = 8;

    // What the scene sets: button i stands for level i + 1.
    void ConfigureScene(const std::vector<CharacterSpawnerButton*>& buttons);

    void Inject(engine::di::Resolver& resolver) override;
    void Start() override { Init(); }

    void Init();

    const std::vector<engine::Handle<CharacterSpawnerButton>>& Btns() const { return btns; }

protected:
    virtual void OnSpawnLevelClick(int level) { (void)level; }

    engine::Handle<GamePlayController> gamePlayController;

private:
    std::vector<engine::Handle<CharacterSpawnerButton>> btns;
};
