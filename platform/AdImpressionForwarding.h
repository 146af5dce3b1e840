#pragma once
// Hands each impression the ad SDK reports to the analytics SDK, which reports it once the game
// has subscribed. Both services must outlive the connection; remove it with
// ads.onAdRevenuePaid.Remove(id).
#include "platform/Listeners.h"
#include "platform/ads/IAdMediation.h"
#include "platform/analytics/IAnalytics.h"

namespace platform {

ListenerId ConnectAdImpressions(ads::IAdMediation& ads, analytics::IAnalytics& analytics);

}  // namespace platform
