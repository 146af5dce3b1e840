#pragma once
// The game world for the popups: fake services, a recording audio backend, the UI on a 540×960
// screen with a 1080×1920 canvas, the save store, the game's sounds and the analytics controller
// whose remote values a test sets. Popups come from the scene's own content builders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/sound/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/data/DBController.h"
#include "game/services/GameAnalyticController.h"
#include "game/ui/AudioController.h"
#include "game/ui/IPopup.h"
#include "game/ui/SettingPopup.h"
#include "tests/support/ServiceWorld.h"

namespace tl::test {

class PopupWorld : public ServiceWorld {
public:
    PopupWorld() {
        engine::Audio::SetBackend(audio);
        engine::ui::Install(runtime());
        db = &engine::GameObject::Create("DBController").AddComponent<DBController>();
        db->IS_SOUND_ON(true);
        analyticsController =
            &Spawn<Vex::Analytic::GameAnalyticController>("GameAnalyticController");
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        canvas = &canvasObject;
        engine::GameObject& host = engine::GameObject::Create("AudioController");
        host.SetActive(false);
        sound = &content::AddAudioController(host);
        host.SetActive(true);
        Step();
    }

    // The remote theme the next opening reads.
    void SetTheme(int theme) {
        analytics->SetRemoteValue("theme_game", std::to_string(theme));
        analytics->PushRemoteConfigUpdate();
    }
    void SetRemote(const std::string& key, const std::string& value) {
        analytics->SetRemoteValue(key, value);
        analytics->PushRemoteConfigUpdate();
    }

    // The base's references, as the scene's container fills them.
    void Wire(IPopup& popup) { popup.SetDependencies(nullptr, nullptr, sound, nullptr); }

    static float PanelScale(const IPopup& popup) {
        return popup.Main() ? popup.Main()->localScale().x : -1.0f;
    }
    // Past the 1 s animation of an opening or closing.
    void Settle() { StepSeconds(1.25f); }

    // The button on the named object under `root`, found depth first.
    static engine::Button* ButtonNamed(engine::GameObject& root, const std::string& name) {
        for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }

    size_t Plays(const std::string& clip) const { return audio->Count(clip); }

    std::shared_ptr<engine::RecordingAudioBackend> audio =
        std::make_shared<engine::RecordingAudioBackend>();
    DBController* db = nullptr;
    Vex::Analytic::GameAnalyticController* analyticsController = nullptr;
    engine::GameObject* canvas = nullptr;
    AudioController* sound = nullptr;
};

}  // namespace tl::test
