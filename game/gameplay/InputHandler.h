#pragma once
// Turns the player's single touch into board actions during setup: picking a player unit up,
// dragging it with a guide line over a highlighted target cell, and dropping it on an empty cell
// (a move), back on its own cell, or on an occupied cell (a merge request). A touch on the flying
// reward character is passed on to it. Works only in Setup while the tutorial's black cover is
// hidden.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Ray.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

class Block;
class CharacterBase;
class GamePlayController;
class TutorialController;
class UIController;

class InputHandler : public engine::Component {
public:
    // Casts that stop on something tagged so.
    static constexpr const char* kUITag = "UI";
    static constexpr const char* kCharacterAdsTag = "CharacterAds";
    static constexpr float kPickRadius = 0.3f;
    static constexpr long kHoverVibration = 100;
    // The dragged unit floats at this height; the depth is the fallback for a ray along it.
    static constexpr float kDragHeight = 2.0f;
    static constexpr float kPointerDepth = 10.0f;

    using BlockEvent = std::function<void(Block&, Block&)>;

    // What the scene sets, as an editor would.
    engine::LayerMask lrmDetectObj;
    engine::LayerMask lrmDetectBlock;
    engine::LayerMask lrmUI;
    engine::LayerMask lrmCharacterAds;
    float raycastDistance = 100.0f;
    float speedToDragTarget = 5.0f;
    void ConfigureScene(engine::LineRenderer* choseLine);

    // (from, to): declared for the match controller's handler; never raised here.
    BlockEvent CharacterIsDropEvent;
    // (target, origin): a unit was dropped on an occupied cell, after it went back to its own.
    BlockEvent CharacterIsMergeEvent;

    void Inject(engine::di::Resolver& resolver) override;
    void Awake() override;
    void Update() override;

    engine::Ray GetRayFromScreen(glm::vec2 screenPoint) const;
    void ShowChoseLine(CharacterBase* unit);
    void HideChoseLine();
    // The hover target is the cell under the finger (`hoverBlock`, found by the hold step).
    void UpdateHoverBlock();

    // Views for the scene's tests and the bot.
    bool IsDragging() const;
    CharacterBase* SelectedCharacter() const { return selectedCharacter.get(); }
    Block* TargetBlock() const { return targetBlock.get(); }
    Block* OriginBlock() const { return originBlock.get(); }
    engine::LineRenderer* LrdChoseCharacter() const { return lrdChoseCharacter.get(); }

private:
    void OnPress(glm::vec2 position);
    void OnHold(glm::vec2 position);
    void OnRelease();
    bool IsBlocked() const;
    bool DragInProgress() const;
    // A drag that setup can no longer finish goes back to its own cell.
    void CancelDrag();
    void EndDrag();
    Block* BlockBelow(glm::vec3 from) const;
    // The first cell the camera ray through the pointer meets: the one the player sees under
    // the finger, which under the tilted camera is not the one below the floating unit.
    Block* BlockUnderPointer(glm::vec2 position) const;
    bool PointerOnDragPlane(glm::vec2 position, glm::vec3& point) const;

    engine::Handle<CharacterBase> selectedCharacter;
    engine::Handle<engine::LineRenderer> lrdChoseCharacter;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<Block> targetBlock;
    engine::Handle<Block> originBlock;
    engine::Handle<Block> lastTargetBlock;
    engine::Handle<Block> hoverBlock;
    bool isDragging = false;
    engine::Handle<GamePlayController> gamePlayController;
    engine::Handle<TutorialController> tutorialController;
    engine::Handle<UIController> uiController;
};
