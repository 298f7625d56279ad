// The garage's links: the maker's pages and the sibling game's store page (their addresses are
// settings of the build), the rating and follow prompts with their pages, and the follow button
// that pays five diamonds once.
#include "core/GameSettings.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Application.h"
#include "platform/app/Settings.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

constexpr int kFollowDiamonds = 5;

void OpenLink(std::string_view setting) { Application::OpenURL(Settings::Get(setting)); }

// A prompt page appears: alpha 0, faded in, shown and slid in.
void ShowPage(const Ref<GameObject>& page) {
  SetWidgetAlpha(page, 0);
  TheManager::AlphaTweener(page);
  SetActive(page, true);
  TheManager::PositionTweener(page);
}

// A link pressed on a prompt's page: the page gives way to the thanks.
void FollowFromPage(std::string_view link, const Ref<GameObject>& thanks,
                    const Ref<GameObject>& page) {
  OpenLink(link);
  ShowPage(thanks);
  SetActive(page, false);
}

}  // namespace

// ---- Plain links --------------------------------------------------------------------------------

void MainGarageManager::OpenFacebook() { OpenLink(SettingKey::FacebookLink); }
void MainGarageManager::OpenTwitter() { OpenLink(SettingKey::TwitterLink); }
void MainGarageManager::OpenInstagram() { OpenLink(SettingKey::InstagramLink); }
void MainGarageManager::OpenPrivacyPolicy() { OpenLink(SettingKey::PrivacyPolicyLink); }
void MainGarageManager::OpenWebsite() { OpenLink(SettingKey::WebsiteLink); }

void MainGarageManager::OpenTorvaneMotorcycle() {
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->MoreGames();
  OpenLink(SettingKey::MotorcycleGameStoreLink);
}

// ---- Shared steps -------------------------------------------------------------------------------

void MainGarageManager::BlurOff() {
  if (blurEffect) blurEffect->set_enabled(false);
}

// ---- Rating prompt ------------------------------------------------------------------------------

void MainGarageManager::EnyingButton() {
  SetActive(askForEnyingParent, false);
  OpenStore();
}

void MainGarageManager::NotEnyingButton() {
  BlurOff();
  ShowPage(notEnyingPivot);
  SetActive(askForEnyingPivot, false);
}

void MainGarageManager::NoReviewButton() {
  BlurOff();
  ShowPage(enyingFollowPivot);
  SetActive(enyingPivot, false);
}

void MainGarageManager::ReviewButton() {
  NoReviewButton();
  OpenStore();
}

void MainGarageManager::OpenFacebookFromWindow() {
  FollowFromPage(SettingKey::FacebookLink, thanksForEnyingPivot, enyingFollowPivot);
}

void MainGarageManager::OpenInstagramFromWindow() {
  FollowFromPage(SettingKey::InstagramLink, thanksForEnyingPivot, enyingFollowPivot);
}

void MainGarageManager::OpenTwitterFromWindow() {
  FollowFromPage(SettingKey::TwitterLink, thanksForEnyingPivot, enyingFollowPivot);
}

void MainGarageManager::DisableEnyingAsk() {
  BlurOff();
  SetActive(askForEnyingParent, false);
}

// The review step ends the frozen, blurred backdrop; it opens no page.
void MainGarageManager::OpenStore() {
  DisableBlur();
  BlurOff();
}

// ---- Follow prompt ------------------------------------------------------------------------------

void MainGarageManager::AskForFollowing() {
  SetWidgetAlpha(askForFollowingParent, 0);
  TheManager::AlphaTweener(askForFollowingParent);
  SetActive(askForFollowingParent, true);
  TheManager::PositionTweener(askForFollowingPivot);
}

void MainGarageManager::OpenFacebookFromWindowAsk() {
  FollowFromPage(SettingKey::FacebookLink, thanksForFollowingPivot, askForFollowingPivot);
}

void MainGarageManager::OpenTwitterFromWindowAsk() {
  FollowFromPage(SettingKey::TwitterLink, thanksForFollowingPivot, askForFollowingPivot);
}

void MainGarageManager::DisableFollowAsk() {
  BlurOff();
  SetActive(askForFollowingParent, false);
}

// ---- Paid follow button -------------------------------------------------------------------------

void MainGarageManager::ShowInstagramButton() {
  if (!instaFollowButton) return;
  TheManager::AlphaTweener(instaFollowButton);
  instaFollowButton->SetActive(true);
  TheManager::PositionTweener(instaFollowButton);
}

void MainGarageManager::OpenInstagramFromRewarded() {
  OpenInstagram();
  // Paid once per player: a second press (a double tap before the button goes) opens the page only.
  if (Saved::Get(keys::InstagramFollowed) == 1) return;
  Saved::Add(keys::Diamond, kFollowDiamonds);
  Saved::Set(keys::InstagramFollowed, 1);
  ShowWithFade(instaFollowSuccessParent);
  SetActive(instaFollowButton, false);
  UpdateMainLabels();
}

void MainGarageManager::CloseInstaFollowSuccess() { SetActive(instaFollowSuccessParent, false); }

}  // namespace game
