/*
 * Shows the saved quality, sound and vibration settings and writes each change straight back to
 * the database. The tick marks and slide bars hold no setting of their own: they are redrawn from
 * the saved values at each opening and after each change. Opening also counts towards an
 * interstitial ad, at an interval set by the remote configuration.
 */
#include "game/ui/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "game/data/DBController.h"
#include "game/services/AdsController.h"
#include "game/services/GameAnalyticController.h"
#include "game/ui/AudioController.h"
#include "game/ui/SlideBar.h"

void SettingPopup::ConfigureScene(const Scene& scene) {
    sound = engine::Handle<SlideBar>(scene.sound);
    vibrate = engine::Handle<SlideBar>(scene.vibrate);
    lstQualityLevel = scene.lstQualityLevel;
    lstTick.clear();
    for (engine::GameObject* tick : scene.lstTick) lstTick.emplace_back(tick);
}

engine::GameObject* SettingPopup::Tick(int index) const {
    // Gives null both for an index outside the list and for a tick object that was destroyed, so
    // callers need one check.
    if (index < 0 || size_t(index) >= lstTick.size()) return nullptr;
    return lstTick[size_t(index)].get();
}

void SettingPopup::Open(const std::any& data, float duration, engine::Ease ease,
                        std::function<void()> onComplete) {
    IPopup::Open(data, duration, ease, std::move(onComplete));
    const DBController* db = DBController::Instance();
    SelectQualityTick(db ? db->QUALITY() : 0);
    ++openCount;
    const int n = Vex::Analytic::GameAnalyticController::CurrentRemote().NumToShowInterAtPause();
    // An interval of 0 or less turns the ad off and keeps the modulo from dividing by zero. The
    // count is raised first, so with n = 3 a count starting at 0 brings the ad at openings 3, 6
    // and 9.
    if (n > 0 && openCount % n == 0)
        if (auto* ads = Vex::Ad::AdsController::Instance()) ads->ShowInterstitial();
    RefreshToggles();
}

void SettingPopup::OnSetQualityLevelClick(int level) {
    if (AudioController* audio = audioController.get()) audio->PlaySound(SoundName::Click, false);
    // The level indexes both lists, so it must fit the shorter one. A rejected level changes
    // neither the active quality nor the saved one.
    if (level < 0 || size_t(level) >= lstQualityLevel.size() || size_t(level) >= lstTick.size()) {
        engine::Log::Error("SettingPopup: no quality level {0}", level);
        return;
    }
    engine::QualitySettings::SetQualityLevel(level);
    activePipeline = lstQualityLevel[size_t(level)];
    SelectQualityTick(level);
    if (DBController* db = DBController::Instance()) db->QUALITY(level);
}

void SettingPopup::TurnOnOffSound() {
    if (DBController* db = DBController::Instance()) db->IS_SOUND_ON(!db->IS_SOUND_ON());
    // Reads the value back from the database, so the bar shows what is stored. Without a database
    // nothing is toggled and the bars stay as they are.
    RefreshToggles();
}

void SettingPopup::TurnOnOffVibrate() {
    if (DBController* db = DBController::Instance()) db->IS_VIBRATE_ON(!db->IS_VIBRATE_ON());
    RefreshToggles();
}

void SettingPopup::OnCloseClick() {
    Close(kDuration, kCloseEase, {});
}

void SettingPopup::SelectQualityTick(int index) {
    // All ticks go off first, so at most one is on afterwards, whichever was active before.
    for (const auto& tick : lstTick)
        if (engine::GameObject* go = tick.get()) go->SetActive(false);
    // The saved QUALITY may come from a build with more levels: no tick then, never a crash.
    if (engine::GameObject* go = Tick(index)) {
        go->SetActive(true);
    } else {
        engine::Log::Warning("SettingPopup: no tick for quality level {0}", index);
    }
}

void SettingPopup::RefreshToggles() {
    const DBController* db = DBController::Instance();
    if (!db) return;
    if (SlideBar* bar = sound.get()) bar->IsOn(db->IS_SOUND_ON());
    if (SlideBar* bar = vibrate.get()) bar->IsOn(db->IS_VIBRATE_ON());
}
