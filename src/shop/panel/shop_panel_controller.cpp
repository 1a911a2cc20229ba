/*
 * Runs the shop from its first frame to its closing. Open hides the board and the banner ads and
 * subscribes to the timer and the data messages; ClosePanel undoes this, though banners return
 * only in the decoration scene. Callers name a section, while the tabs and panels go by index, and
 * kSectionNames joins the two. The choice of daily supplies is made on opening and again after a
 * video claim.
 */
#include "shop/panel/shop_panel_controller.h"

#include "ads/ads_controller.h"
#include "ads/relax/relax_corner_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "shell/kit/countdown.h"
#include "shell/kit/motion.h"
#include "shell/scenes/scene_controller.h"
#include "shell/ui_controller.h"
#include "shop/panel/daily_offer_element.h"
#include "shop/panel/shop_panel_view.h"
#include "tutorial/ids.h"

namespace shop {
namespace {

using core::KeshMessageType;
using data::Hub;
using engine::Object;
using engine::Ref;

constexpr int kSecondBandLevel = 14, kThirdBandLevel = 32;
constexpr float kCloseSeconds = 0.25f;
constexpr std::array kSectionNames{kGemsShop, kCoinShop, kItemsShop};

// An index outside the array hides all the objects.
template <size_t kCount>
void ShowOnly(const std::array<Ref<Object>, kCount>& objects, int shown) {
  for (int i = 0; const Ref<Object>& object : objects) object->SetActive(i++ == shown);
}

void ShowBoard(bool shown) {
  const auto& hub = shell::UIController::Instance();
  if (hub && hub->GridObject) hub->GridObject->SetActive(shown);
}

}  // namespace

Ref<ShopPanelController> OpenShop() {
  for (const auto& shop : engine::FindAll<ShopPanelController>()) {
    if (!kit::Closing(*shop)) return shop;
  }
  return nullptr;
}

void CancelOfferAfterShop() {
  if (const auto shop = OpenShop()) shop->actionAfterClose = false;
}

ShopPanelController& ShopPanelController::Spawn(std::string_view focusRegion) {
  if (const auto open = OpenShop()) {
    open->ChooseShopElement(focusRegion);
    return *open;
  }
  ShopPanelController& shop = *engine::Instantiate(kShopPanel).Get<ShopPanelController>();
  // Open reads this only after its wait for the next frame, so setting it after Instantiate is
  // still in time.
  shop.focusRegion = focusRegion;
  return shop;
}

engine::Sequence ShopPanelController::Open() {
  core::GlobalTimer::Instance()->SubcribeITimer(*this);
  co_await engine::NextFrame();
  // The shop can be closed during that frame. Going on would hide the board that ClosePanel has
  // just shown again.
  if (kit::Closing(*this)) co_return;
  ShowBoard(false);
  ChooseShopElement(focusRegion.empty() ? kGemsShop : focusRegion);
  ads::Ads().HideBannerAds();
  SetUpDailySupplies();
  core::Subscribe(KeshMessageType::OnDataChange, *this);
  ShowBalances();
  CheckPigNotification();
  timeStampRemain_ = core::ToolHelper::ConvertToUnixTime(core::DateTime::Now().Date());
  OnTick();
}

void ShopPanelController::ChooseShopElement(std::string_view shopName) {
  const auto found = std::ranges::find(kSectionNames, shopName);
  // An unknown name leaves the present section as it is.
  if (found != kSectionNames.end()) OnTabClick(static_cast<int>(found - kSectionNames.begin()));
}

void ShopPanelController::OnTabClick(int ID) {
  ShowOnly(shopElements, ID);
  tabs->Show(ID);
  if (ID == 0) verticalScrollbar->ScrollTo(0);
}

void ShopPanelController::SetUpDailySupplies() {
  // Levels up to 13 give band 0, 14 to 31 band 1, and 32 upward band 2.
  const int band = Hub().Level() < kSecondBandLevel ? 0 : Hub().Level() < kThirdBandLevel ? 1 : 2;
  // Counts how far the day's chain of videos has come. It stops at 2, as the last video has no
  // successor and stays on show once claimed.
  const int videosClaimed = DailyOfferElement::IsOfferActive(kFirstVideoSupply)    ? 0
                            : DailyOfferElement::IsOfferActive(kSecondVideoSupply) ? 1
                                                                                   : 2;
  ShowOnly(bundlePacks, band);
  // This band has two videos, so a count of 2 is held to 1; as it stands it would match neither
  // and hide both.
  ShowOnly(std::array{DailySupplies1_21, DailySupplies1_22}, std::min(videosClaimed, 1));
  ShowOnly(std::array{DailySupplies2_21, DailySupplies2_22, DailySupplies2_23}, videosClaimed);
  ShowOnly(std::array{DailySupplies0, DailySupplies1, DailySupplies2}, band);
}

void ShopPanelController::CheckPigNotification() {
  for (const Ref<Object>& badge : pigNotification) badge->SetActive(DailyOfferElement::IsOfferActive(kFreeSupply));
}

void ShopPanelController::ShowBalances() {
  rubyText->SetText(std::to_string(Hub().Gem()));
  coinText->SetText(std::to_string(Hub().Gold()));
  energyText->SetText(std::to_string(Hub().Energy()));
  goEnergyUnlimited->SetActive(Hub().IsInfinityEnergy);
}

void ShopPanelController::OnTick() {
  // At 64800 seconds past midnight, 86400 - 64800 leaves 21600, or six hours. A tick that comes
  // before Open has set the midnight finds timeStampRemain_ at 0 and a negative remainder, and
  // leaves the clocks alone.
  if (const double deltaTimeRemain = packLifeTime + timeStampRemain_ - core::TimerNow(); deltaTimeRemain > 0) {
    txtDailyCountdown->SetText(kit::ClockText(deltaTimeRemain));
    txtDailyCountdown2->SetText(txtDailyCountdown->Text());
  }
  goEnergyUnlimited->SetActive(Hub().IsInfinityEnergy);
  if (Hub().IsInfinityEnergy)
    txtEnergyUnlimited->SetText(core::ToolHelper::GetTextTime(Hub().GetInfinityEnergyRemain(), true));
}

void ShopPanelController::ClosePanel() {
  // The steps below undo Open and belong to one closing, so they wait on Dismiss answering true.
  if (!kit::Dismiss(*this, kCloseSeconds)) return;
  ShowBoard(true);
  if (actionAfterClose) ads::OfferRelaxCorner();
  if (shell::SceneController::Instance()->currentScene.name == shell::kDecorationScene) ads::Ads().ShowBannerAds();
  core::Unsubscribe(KeshMessageType::OnDataChange, *this);
  core::GlobalTimer::Instance()->UnSubcribeITimer(*this);
  Hub().AddDoneTutorial(tutorial::kShop);
}

}  // namespace shop
