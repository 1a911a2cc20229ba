/*
 * Sends the typed code to the back end and grants the pack that comes back. A click moves the
 * state machine to waitingState, which makes CanRedeem false and so holds off a second request
 * until the answer changes the state or closes the panel. The success path takes a Ref that may
 * have become null, so the grant does not depend on the panel.
 */
#include "online/gift_code_panel.h"

#include "data/data_controller.h"
#include "engine/time.h"
#include "engine/utf8.h"
#include "online/api_controller.h"
#include "shell/kit/motion.h"
#include "shell/rewards/reward_panel_controller.h"

namespace online {
namespace {

constexpr size_t kShortestCode = 4;
constexpr float kCloseSeconds = 0.25f;
constexpr float kDisabledAlpha = 0.45f;

bool IsSoundGift(const data::KeyValues& gift) {
  if (gift.empty() || !shell::CanGrant(gift)) return false;
  // Entries that repeat an item are added up, so two entries of 3 count as 6 against the limit.
  // Currencies have no such limit, but one amount of zero or less refuses the whole gift.
  std::map<std::string_view, int64_t> totals;
  return std::ranges::all_of(gift, [&](const data::KeyValue& entry) {
    const int amount = entry.GetValueToInt();
    return amount > 0 &&
           (data::IsCurrencyKey(entry.Key) || (totals[entry.Key] += amount) <= shell::kMostCopiesOfAnItem);
  });
}

}  // namespace

bool GiftCodePanel::CanRedeem() const {
  // Letters are counted, not bytes: "äbc" takes four bytes but is still one letter short.
  return engine::DecodeUtf8(inputField->Text()).size() >= kShortestCode && !waitingState->ActiveSelf();
}

void GiftCodePanel::OnUpdate() {
  // The button follows the typing with up to about a second's delay, which is why OnClickRedeem
  // checks CanRedeem again.
  if (engine::Time().Game() - timeStamp_ > 1) RefreshButton();
}

void GiftCodePanel::RefreshButton() {
  timeStamp_ = engine::Time().Game();
  redeemBtn->SetInteractable(CanRedeem());
  redeemBtn->Owner().alpha = CanRedeem() ? 1 : kDisabledAlpha;
}

void GiftCodePanel::OnClickRedeem() {
  if (!CanRedeem()) return;
  stateMachine->ChangeState(waitingState->name);
  RefreshButton();
  APIController::Instance()->RedeemGiftCode(
      inputField->Text(), [panel = engine::Ref(this)](const data::Pack& pack) { OnRedeemSuccess(panel, pack); },
      Bind([this](const std::string& message) { OnRedeemFailed(message); }));
}

void GiftCodePanel::OnRedeemSuccess(const engine::Ref<GiftCodePanel>& panel, const data::Pack& pack) {
  if (!IsSoundGift(pack.Items)) {
    if (panel) panel->OnRedeemFailed("Server error!");
    return;
  }
  const auto sources = shell::EarnSources::Named("gift");
  shell::Grant(pack.Items, {.currencies = sources, .items = sources});
  // Saved before the reward is shown, so that closing the game during the show does not lose the
  // gift.
  data::Hub().SaveData(true);
  shell::RewardPanelController::Spawn(pack);
  if (panel) panel->OnClickClose();
}

void GiftCodePanel::OnRedeemFailed(std::string_view message) {
  stateMachine->ChangeState(failState->name);
  failMessage->SetText(message);
}

void GiftCodePanel::OnClickClose() { kit::Dismiss(*this, kCloseSeconds); }

}  // namespace online
