#pragma once
// The settings: sound and vibration switches and a row of graphics quality levels. Every n-th
// opening in a run (n from remote configuration) asks for an interstitial.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/gameplay/RunState.h"
#include "game/ui/IPopup.h"

namespace engine {
class GameObject;
}

class SlideBar;

class SettingPopup : public IPopup {
public:
    struct Scene {
        SlideBar* sound = nullptr;
        SlideBar* vibrate = nullptr;
        // One render configuration per quality level, indexed by the level.
        std::vector<std::string> lstQualityLevel;
        std::vector<engine::GameObject*> lstTick;
    };
    void ConfigureScene(const Scene& scene);

    // Openings in this run of the game; kept across loads of the game scene.
    static int OpenCount() { return openCount; }

    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    // A level with no entry in the lists (scene or saved data) is logged and changes nothing.
    void OnSetQualityLevelClick(int level);
    void TurnOnOffSound();
    void TurnOnOffVibrate();
    // The close button. Named apart from the base's closing hook, which it must not replace:
    // the hook runs at the end of every closing, and closing again from there would never end.
    void OnCloseClick();

    // The render configuration made active by the last quality click ("" before any).
    const std::string& ActivePipeline() const { return activePipeline; }
    SlideBar* Sound() const { return sound.get(); }
    SlideBar* Vibrate() const { return vibrate.get(); }
    engine::GameObject* Tick(int index) const;

private:
    void SelectQualityTick(int index);
    void RefreshToggles();

    engine::Handle<SlideBar> sound;
    engine::Handle<SlideBar> vibrate;
    static inline int& openCount = runState.session.settingOpens;
    std::vector<std::string> lstQualityLevel;
    std::vector<engine::Handle<engine::GameObject>> lstTick;
    std::string activePipeline;
};
