/*
 * Keeps the process's two in-scene advert services in one static, created on first use.
 */
#include "garage/InSceneAds.h"

#include "platform/runtime/Runtime.h"

namespace game::InSceneAds {

namespace {
struct Services {
  InSceneAdService service;
  InSceneBannerAdService banners;
};
Services& S() {
  static Services services;
  static const bool hooked = [] {
    // A runtime reset replaces the contents in place, so references handed out earlier stay valid.
    Runtime::AddResetHook("InSceneAds", [] { S() = Services{}; });
    return true;
  }();
  (void)hooked;
  return services;
}
}  // namespace

InSceneAdService& Service() { return S().service; }
InSceneBannerAdService& Banners() { return S().banners; }

}  // namespace game::InSceneAds
