#pragma once
// The templates that the long-lived services load by resource name: the remote-values test
// screen ("GARemoteUnitTest") and the strip behind the bottom banner ("BannerCover").
namespace content::tools {

inline constexpr const char* kRemoteValuesScreen = "GARemoteUnitTest";
inline constexpr const char* kBannerCover = "BannerCover";
inline constexpr const char* kRemoteValuesClose = "RemoteValuesClose";

// Registers both; registering again replaces them.
void RegisterServiceScreens();

}  // namespace content::tools
