#pragma once
// Scene content of the flying reward character and its watch-ads popup.
//
//   BuildWatchAdsPopup(canvas)       the popup at rest (panel scale 0) under the game canvas;
//                                    UIController's watchAdsPopup is the returned hub.
//   BuildCharacterAds(sceneRoot)     the controller with the dragon and the witch, each a model
//                                    tagged kCharacterAdsTag on layer kCharacterAdsLayer with a
//                                    sphere collider; the touch input casts against
//                                    CharacterAdsLayerMask().
namespace engine {
class GameObject;
}
class CharacterAdsController;
class CharacterRewardAds;
class WatchAdsHub;

namespace content::ui {

inline constexpr const char* kCharacterAdsTag = "CharacterAds";
inline constexpr const char* kCharacterAdsLayerName = "CharacterAds";
// Used unless a layer of that name exists already.
inline constexpr int kCharacterAdsLayer = 11;
inline constexpr const char* kWatchAdsPopupName = "WatchAdsPopup";
inline constexpr const char* kWatchAdsButtonName = "WatchAdsButton";
inline constexpr const char* kWatchAdsCloseName = "WatchAdsClose";

// Names the layer on first use.
int CharacterAdsLayerMask();

WatchAdsHub& BuildWatchAdsPopup(engine::GameObject& canvas);
CharacterAdsController& BuildCharacterAds(engine::GameObject* parent = nullptr);

}  // namespace content::ui
