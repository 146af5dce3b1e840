#pragma once
// The whole game scene as the game builds it, on the fake services and a recording vibrator,
// with helpers that drive the pointer as a finger would. The save store persists across loads of
// the scene, as on the device.
#include <memory>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/board/BoardContent.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/InputHandler.h"
#include "game/gameplay/TutorialController.h"
#include "game/gameplay/Vibration.h"
#include "game/ui/UIController.h"
#include "game/units/CharacterBase.h"
#include "platform/vibrator/FakeVibrator.h"
#include "tests/game/services/ServiceWorld.h"

namespace tl::test {

class GameSceneWorld : public ServiceWorld {
public:
    GameSceneWorld() {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine::Input::Reset();
        engine::Audio::SetBackend(audio);
        Vibration::SetVibrator(vibrator);
        content::art::ArtLibrary::Build();
        engine::ui::Install(runtime());
        content::RegisterGameScene(runtime());
    }
    ~GameSceneWorld() {
        engine::Input::Reset();
        Vibration::SetVibrator(nullptr);
        engine::Audio::SetBackend(nullptr);
    }

    // Loads the scene and lets the start, the fade and any opening popup run.
    void Load(float settleSeconds = 1.5f) {
        runtime().LoadSceneNow(content::kGameScene);
        StepSeconds(settleSeconds);
    }
    // After the save has been edited: a new match in a fresh scene.
    void Reload(float settleSeconds = 1.5f) { Load(settleSeconds); }

    engine::di::Container& container() {
        return *dynamic_cast<engine::di::Container*>(runtime().injector());
    }
    DBController& db() { return *DBController::Instance(); }
    GamePlayController& game() { return *engine::FindObjectOfType<GamePlayController>(); }
    InputHandler& input() { return *engine::FindObjectOfType<InputHandler>(); }
    UIController& ui() { return *engine::FindObjectOfType<UIController>(); }
    TutorialController& tutorial() { return *engine::FindObjectOfType<TutorialController>(); }
    BoardSetup& board() { return *engine::FindObjectOfType<BoardSetup>(); }
    Block& cell(int row, int col) { return *board().GetBlock(row, col); }

    // A save whose player board holds exactly these units (row, column, level, kind), the
    // tutorial over, and a fresh match.
    struct Unit {
        int row, col, level, type;
    };
    void StartWithBoard(const std::vector<Unit>& units) {
        if (!DBController::Instance()) Load(0.1f);
        db().IS_FIRST_PLAY(false);
        db().STAGE_TUTORIAL(TutorialController::kSkippedStage);
        auto board = db().DATA_BOARD();
        for (DBBlock& b : board->data) {
            b.level = -1;
            b.type = -1;
        }
        for (const Unit& u : units)
            for (DBBlock& b : board->data)
                if (b.row == u.row && b.column == u.col) {
                    b.level = u.level;
                    b.type = u.type;
                }
        db().DATA_BOARD(board);
        Reload();
    }

    // ---- the finger

    static glm::vec2 Screen(const glm::vec3& world) {
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The finger on that cell, where a unit dropped there stands.
    glm::vec2 OverCell(int row, int col) {
        return Screen(cell(row, col).transform().position() + game().OffsetCharacter());
    }
    glm::vec2 OnUnitAt(int row, int col) {
        const glm::vec3 at = cell(row, col).transform().position() + game().OffsetCharacter();
        return Screen(at + glm::vec3(0.0f, 0.3f, 0.0f));
    }
    void Press(glm::vec2 p) {
        engine::Input::PushPress(p);
        Step();
    }
    // Slides the held finger to `p` and keeps it there long enough for the unit to follow.
    void MoveAndHold(glm::vec2 from, glm::vec2 to, int holdFrames = 64) {
        for (int i = 1; i <= 12; ++i) {
            engine::Input::PushMove(glm::mix(from, to, float(i) / 12.0f));
            Step();
        }
        Step(holdFrames);
    }
    void Release(glm::vec2 p) {
        engine::Input::PushRelease(p);
        Step();
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        MoveAndHold(from, to);
        Release(to);
        Step(2);
    }
    // Vibrations of that length recorded so far.
    int Vibrations(long ms) const {
        int n = 0;
        for (const std::string& c : vibrator->Calls())
            if (c == "Vibrate(" + std::to_string(ms) + ")") ++n;
        return n;
    }

    std::shared_ptr<engine::RecordingAudioBackend> audio =
        std::make_shared<engine::RecordingAudioBackend>();
    std::shared_ptr<platform::vibrator::FakeVibrator> vibrator =
        std::make_shared<platform::vibrator::FakeVibrator>();
};

}  // namespace tl::test
