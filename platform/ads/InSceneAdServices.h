#pragma once
// The two in-scene advert services draw adverts into the 3D scene. Locally they only keep what the
// game hands them: the camera of the game view, and the consent string for banner requests.
#include <any>
#include <string>

namespace platform {

// Handed the camera that shows the game view (any handle the render layer uses).
class InSceneAdService {
 public:
  void SetCamera(std::any camera) {
    camera_ = std::move(camera);
    ++cameraChanges_;
  }
  const std::any& camera() const { return camera_; }
  bool hasCamera() const { return camera_.has_value(); }
  int cameraChanges() const { return cameraChanges_; }

 private:
  std::any camera_;
  int cameraChanges_ = 0;
};

// Handed the consent string used for the requests of its banners.
class InSceneBannerAdService {
 public:
  void SetConsentString(std::string consentString) {
    consentString_ = std::move(consentString);
    consentSet_ = true;
  }
  const std::string& consentString() const { return consentString_; }
  bool consentSet() const { return consentSet_; }

 private:
  std::string consentString_;
  bool consentSet_ = false;
};

}  // namespace platform
