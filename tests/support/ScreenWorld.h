#pragma once
// The world of the screen tests: fake services, the save store, a recording audio backend with
// a sound controller that knows the popup and click sounds, the match controller at rest (its
// object inactive, so no match starts) and the game scene registered as a counter of reloads.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "game/data/DBController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/AdsController.h"
#include "game/ui/AudioController.h"
#include "game/ui/IPopup.h"
#include "tests/support/ServiceWorld.h"

namespace tl::test {

class ScreenWorld : public ServiceWorld {
public:
    static inline const std::string kReward = "reward-1";

    ScreenWorld() {
        engine::Audio::SetBackend(audio);
        runtime().RegisterScene(GamePlayController::kGameSceneName, [this] { ++gameSceneLoads; });
        engine::GameObject::Create("DB").AddComponent<DBController>();
        engine::GameObject& gameplayObj = engine::GameObject::Create("GamePlay");
        gameplayObj.SetActive(false);
        gamePlay =
            engine::Handle<GamePlayController>(gameplayObj.AddComponent<GamePlayController>());
        sound =
            engine::Handle<AudioController>(Spawn<AudioController>("Audio", [](AudioController& a) {
                a.sounds = {Entry(SoundName::Popup, "popup"), Entry(SoundName::Click, "click"),
                            Entry(SoundName::Coin, "coin")};
            }));
    }

    DBController& db() { return *DBController::Instance(); }
    GamePlayController& game() { return *gamePlay; }
    GameState State() { return gamePlay->State(); }
    size_t Played(const std::string& clip) const { return audio->Count(clip); }

    // Wires a popup as the scene's container would.
    void Wire(IPopup& popup, UIController* ui = nullptr) {
        popup.SetDependencies(ui, gamePlay.get(), sound.get(), nullptr);
    }

    // The ads controller woken with a rewarded unit, the SDK ready; `loaded` makes an ad ready.
    Vex::Ad::AdsController& Ads(bool loaded) {
        auto& ads = Spawn<Vex::Ad::AdsController>(
            "Ads", [](Vex::Ad::AdsController& c) { c.rewardAdUnitId = kReward; });
        this->ads->FinishInitialization(platform::ads::ConsentRule::DoesNotApply);
        if (loaded) this->ads->CompleteLoad(kReward);
        return ads;
    }

    std::shared_ptr<engine::RecordingAudioBackend> audio =
        std::make_shared<engine::RecordingAudioBackend>();
    engine::Handle<GamePlayController> gamePlay;
    engine::Handle<AudioController> sound;
    int gameSceneLoads = 0;

private:
    static Sounds Entry(SoundName name, const std::string& clip) {
        Sounds s;
        s.name = name;
        s.clip = engine::AudioClip::Make(clip, std::vector<float>(2205, 0.2f));
        return s;
    }
};

}  // namespace tl::test
