#pragma once
// The design scene's panel: clear the player's team, or load the enemy team of a typed level.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
}
class GamePlayController;

class DesignCanvas : public engine::Component {
public:
    // What the scene sets.
    void ConfigureScene(engine::InputField* levelField);

    void Inject(engine::di::Resolver& resolver) override;
    // Hides the persistent objects, which belong to the game, not to design.
    void Start() override;

    void Reset();
    void Load();

    // A whole number with an optional sign and surrounding white space, within int.
    static std::optional<int> ParseLevel(std::string_view text);

private:
    engine::Handle<engine::InputField> field;
    engine::Handle<GamePlayController> gamePlayController;
};
