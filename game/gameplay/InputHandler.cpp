/*
 * Runs one drag at a time as a small state machine driven by Update: a press picks the unit and
 * empties its cell, each held frame moves the unit and finds the target cell, and the release
 * places it. The state lives in isDragging, originBlock, targetBlock and selectedCharacter, and a
 * drag counts as real only once originBlock is set. Since the unit is off its cell during the
 * drag, both ways out, OnRelease and CancelDrag, drop it on a cell again before EndDrag clears the
 * state. Merging is not done here; it is handed to whoever set CharacterIsMergeEvent.
 */
#include "game/gameplay/InputHandler.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "engine/fx/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardDataUtils.h"
#include "game/gameplay/EventBus.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/TutorialController.h"
#include "game/gameplay/Vibration.h"
#include "game/services/CharacterRewardAds.h"
#include "game/ui/UIController.h"
#include "game/units/CharacterBase.h"
#include "game/units/CharacterUtils.h"

namespace {

constexpr int kDragStage = 3;

// The collider that was hit may sit on a child of the object that carries the component, so the
// search climbs until the nearest match. A null start gives null.
template <class T>
T* InSelfOrParents(engine::GameObject* g) {
    for (; g; g = g->parent())
        if (T* found = g->GetComponent<T>()) return found;
    return nullptr;
}

// Where a unit dropped on the cell stands.
glm::vec3 StandPoint(const Block& cell) {
    return cell.transform().position() + units::kPlayerOffset;
}

// Without a save store, vibration counts as off.
bool IsVibrateOn() {
    DBController* db = DBController::Instance();
    return db && db->IS_VIBRATE_ON();
}

}  // namespace

void InputHandler::ConfigureScene(engine::LineRenderer* choseLine) {
    lrdChoseCharacter = engine::Handle<engine::LineRenderer>(choseLine);
}

void InputHandler::Inject(engine::di::Resolver& resolver) {
    gamePlayController = engine::Handle<GamePlayController>(resolver.Resolve<GamePlayController>());
    tutorialController = engine::Handle<TutorialController>(resolver.Resolve<TutorialController>());
    uiController = engine::Handle<UIController>(resolver.Resolve<UIController>());
}

void InputHandler::Awake() {
    mainCamera = engine::Handle<engine::Camera>(engine::Camera::main());
}

bool InputHandler::IsDragging() const {
    return DragInProgress();
}

// Both parts are needed: OnPress raises isDragging before it knows whether a unit was hit, so the
// flag alone may stand for a press on nothing.
bool InputHandler::DragInProgress() const {
    return isDragging && static_cast<bool>(originBlock);
}

// A missing UI controller or cover image counts as not blocked, so input still works without them.
bool InputHandler::IsBlocked() const {
    UIController* ui = uiController.get();
    engine::Image* black = ui ? ui->ImgBlack() : nullptr;
    return black && black->gameObject().activeInHierarchy();
}

// Falls back to the current main camera when the one kept by Awake is gone. With no camera at all
// the ray has a zero direction.
engine::Ray InputHandler::GetRayFromScreen(glm::vec2 screenPoint) const {
    engine::Camera* cam = mainCamera.get();
    if (!cam) cam = engine::Camera::main();
    return cam ? cam->ScreenPointToRay(screenPoint) : engine::Ray({0, 0, 0}, {0, 0, 0});
}

void InputHandler::Update() {
    GamePlayController* game = gamePlayController.get();
    if (!game) return;
    if (game->State() != GameState::Setup || IsBlocked()) {
        // A popup or the cover took the screen mid-drag: the release would be lost and the
        // unit left floating off its cell, so it goes home now.
        if (DragInProgress()) CancelDrag();
        return;
    }
    const engine::PointerState& pointer = engine::Input::pointer();
    // The order matters when one frame carries several of these: the hold needs the origin set by
    // the press, and the release uses the target found by the hold.
    if (pointer.down) OnPress(pointer.position);
    if (pointer.held) OnHold(pointer.position);
    if (pointer.up) OnRelease();
}

void InputHandler::OnPress(glm::vec2 position) {
    if (IsBlocked() || gamePlayController->State() == GameState::Play) return;
    // A press that the previous release never ended (it came while another drag was frozen).
    if (DragInProgress()) CancelDrag();
    selectedCharacter.reset();
    isDragging = true;
    const engine::Ray ray = GetRayFromScreen(position);
    engine::Log::Info("{0}: {1}", engine::Format("({0}, {1})", position.x, position.y),
                      engine::Format("({0}, {1}, {2})", ray.origin.x, ray.origin.y, ray.origin.z));

    // Leaves isDragging raised but no origin cell set, so the hold and release steps ignore the
    // rest of this touch.
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, raycastDistance, lrmUI, hit) && hit.gameObject &&
        hit.gameObject->CompareTag(kUITag))
        return;
    // A button of the canvas under the finger takes the press; it must not also pick a unit.
    if (engine::EventSystem::IsPointerOverUI(position)) {
        isDragging = false;
        return;
    }

    // A hit on the reward does not end the press; the search for a unit below still runs.
    if (engine::Physics::SphereCast(ray, kPickRadius, raycastDistance, lrmCharacterAds, hit) &&
        hit.gameObject && hit.gameObject->CompareTag(kCharacterAdsTag)) {
        if (auto* reward = InSelfOrParents<CharacterRewardAds>(hit.gameObject))
            reward->OnCharacterRewardClick();
    }

    if (!engine::Physics::SphereCast(ray, kPickRadius, raycastDistance, lrmDetectObj, hit)) return;
    CharacterBase* unit = InSelfOrParents<CharacterBase>(hit.gameObject);
    if (!unit) return;
    selectedCharacter = engine::Handle<CharacterBase>(unit);
    // A TeamA unit stays selected but gets no outline and no origin cell, so it can't be dragged.
    // The next press clears the selection.
    if (unit->GetTeam() == Team::TeamA) return;
    unit->MakeOutline(true);
    // The ray starts one unit above the unit's position, so it comes down onto the cell instead of
    // starting level with it.
    Block* origin = BlockBelow(unit->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
    if (!origin) {
        // Not standing on a cell: nothing to drag it from, so it is let go at once.
        unit->MakeOutline(false);
        selectedCharacter.reset();
        return;
    }
    originBlock = engine::Handle<Block>(origin);
    // From here on the cell no longer holds the unit, so every path that ends the drag has to drop
    // it somewhere.
    origin->RemoveCharOnBlock();
    engine::Log::Info("{0}", 22222222);
}

void InputHandler::OnHold(glm::vec2 position) {
    if (IsBlocked() || !isDragging || !originBlock) return;
    Block* under = BlockUnderPointer(position);
    // Stored before the calls below, because both the guide line and the highlight read it.
    hoverBlock = engine::Handle<Block>(under);
    if (CharacterBase* unit = selectedCharacter.get()) {
        glm::vec3 point;
        if (under) {
            const glm::vec3 stand = StandPoint(*under);
            // Over a cell the unit heads for the cell's standing point, not the finger, so it
            // hovers where it would land.
            unit->MoveByUpdate({stand.x, kDragHeight, stand.z}, speedToDragTarget);
        } else if (PointerOnDragPlane(position, point)) {
            unit->MoveByUpdate({point.x, kDragHeight, point.z}, speedToDragTarget);
        }
        // Sent before UpdateHoverBlock, so this frame's highlight is set after the listeners have
        // reacted.
        EventBus::Push(GameEvent::NormalLight);
    }
    ShowChoseLine(selectedCharacter.get());
    UpdateHoverBlock();
}

void InputHandler::OnRelease() {
    if (IsBlocked() || !isDragging || !originBlock) return;
    // A move empties one cell and fills another: both are saved as one, never half.
    const auto saved = DBController::SaveTogether();
    EventBus::Push(GameEvent::NormalLight);
    isDragging = false;
    CharacterBase* unit = selectedCharacter.get();
    Block* origin = originBlock.get();
    Block* target = targetBlock.get();
    if (unit) {
        unit->MakeOutline(false);
        if (!target) {
            unit->DropCharacter(*origin);
        } else if (target->IsFill()) {
            unit->DropCharacter(*origin);
            // The handler runs while `saved` is still held, so what it saves belongs to the same
            // commit. The unit pointer is not used after this call, which leaves the handler free
            // to remove the unit.
            if (CharacterIsMergeEvent) CharacterIsMergeEvent(*target, *origin);
        } else {
            // Cleared before the drop: if the target is the origin cell itself, clearing
            // afterwards would wipe what the drop has just put there.
            BoardDataUtils::ClearBlockData(*origin);
            unit->DropCharacter(*target);
        }
    }
    EndDrag();
    DBController* db = DBController::Instance();
    // Any completed drag counts at this stage, even one that put the unit back on its own cell. A
    // cancelled drag does not.
    if (db && db->STAGE_TUTORIAL() == kDragStage && tutorialController)
        tutorialController->DoStepTutorial();
}

// Unlike a release, this ignores the hovered cell: no move, no merge request and no tutorial step.
void InputHandler::CancelDrag() {
    EventBus::Push(GameEvent::NormalLight);
    isDragging = false;
    if (CharacterBase* unit = selectedCharacter.get()) {
        unit->MakeOutline(false);
        if (Block* origin = originBlock.get()) unit->DropCharacter(*origin);
    }
    EndDrag();
}

void InputHandler::EndDrag() {
    // Must come before selectedCharacter is reset, since HideChoseLine does nothing without a
    // selected unit and the line would stay visible.
    HideChoseLine();
    if (Block* b = targetBlock.get()) b->NormalLight();
    if (Block* b = originBlock.get()) b->NormalLight();
    targetBlock.reset();
    originBlock.reset();
    selectedCharacter.reset();
    lastTargetBlock.reset();
    hoverBlock.reset();
}

void InputHandler::ShowChoseLine(CharacterBase* unit) {
    engine::LineRenderer* line = lrdChoseCharacter.get();
    if (!unit || !line) return;
    line->SetEnabled(true);
    const glm::vec3 at = unit->transform().position();
    // Down to the spot the unit will stand on, so the line shows where the drop lands.
    const Block* under = hoverBlock.get();
    // Off the board the line goes straight down by the drag height: from a unit at height 2 to
    // height 0.
    line->SetPositions({at, under ? StandPoint(*under) : at - glm::vec3(0.0f, kDragHeight, 0.0f)});
}

void InputHandler::HideChoseLine() {
    if (!selectedCharacter) return;
    if (engine::LineRenderer* line = lrdChoseCharacter.get()) line->SetEnabled(false);
}

// Returns false, with `point` untouched, only when the kept camera is gone; the unit then stays
// where it is for that frame.
bool InputHandler::PointerOnDragPlane(glm::vec2 position, glm::vec3& point) const {
    engine::Camera* cam = mainCamera.get();
    if (!cam) return false;
    // Where the finger's ray meets the height the unit floats at, so the unit stays under the
    // finger whatever the camera's distance; a ray along the plane falls back to a fixed depth.
    const engine::Ray ray = cam->ScreenPointToRay(position);
    if (std::abs(ray.direction.y) > 1e-4f) {
        // With the ray starting at height 12 and direction y of -0.5, this gives (2 - 12) / -0.5 =
        // 20, and the point there is at height 2. A negative result lies behind the camera; that,
        // or one beyond raycastDistance, takes the fallback below.
        const float along = (kDragHeight - ray.origin.y) / ray.direction.y;
        if (along > 0.0f && along <= raycastDistance) {
            point = ray.GetPoint(along);
            return true;
        }
    }
    point = cam->ScreenToWorldPoint({position.x, position.y, kPointerDepth});
    return true;
}

Block* InputHandler::BlockUnderPointer(glm::vec2 position) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(GetRayFromScreen(position), raycastDistance, lrmDetectBlock, hit))
        return nullptr;
    return InSelfOrParents<Block>(hit.gameObject);
}

Block* InputHandler::BlockBelow(glm::vec3 from) const {
    // Down is taken from this object's own up axis, not the world's, so rotating the handler's
    // object would tilt the search.
    const glm::vec3 down = -transform().up();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(from, down), raycastDistance, lrmDetectBlock, hit))
        return nullptr;
    return InSelfOrParents<Block>(hit.gameObject);
}

void InputHandler::UpdateHoverBlock() {
    CharacterBase* unit = selectedCharacter.get();
    if (!unit) return;
    if (Block* cell = hoverBlock.get()) {
        // Compared before targetBlock is updated, so it vibrates once on entering a cell and not
        // on each frame spent over it.
        if (cell != targetBlock.get() && IsVibrateOn()) Vibration::Vibrate(kHoverVibration);
        targetBlock = engine::Handle<Block>(cell);
        if (!cell->IsFill()) {
            cell->HightLightBlock();
        } else {
            cell->NormalLight();
            // An occupied cell lights up only for a unit of the same level and type; the release
            // still sends the merge request for any occupied cell.
            CharacterBase* other = cell->CharacterBase();
            if (other && other->GetLevel() == unit->GetLevel() &&
                other->GetTypeCharacter() == unit->GetTypeCharacter())
                cell->HightLightBlock();
        }
    } else {
        // Remembers the cell just left so that its light is reset once. On the next frame off the
        // board targetBlock is already empty, so this becomes empty too and nothing more is reset.
        lastTargetBlock = targetBlock;
        targetBlock.reset();
    }
    if (!targetBlock && lastTargetBlock) lastTargetBlock->NormalLight();
}
