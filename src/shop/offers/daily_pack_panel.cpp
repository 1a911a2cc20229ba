/*
 * Runs the row of boxes in the daily pack's panel. Init reads the day's draw and shows the cells
 * it names, and PackUpdate does the same and then announces the change. A tap travels through the
 * shared context back to the row, which passes it to that cell's PackController. A granted box is
 * marked in the stored draw first, so the refresh that follows already finds it sold.
 */
#include "shop/offers/daily_pack_panel.h"

#include "core/message_manager.h"
#include "shell/kit/motion.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/packs/pack_controller.h"

namespace shop {
namespace {

constexpr DrawBands kBands{14, 22};
constexpr double kShopDelaySeconds = 0.3;

}  // namespace

void StarterPackController::OnStart() {
  Context->OnCellClicked = Bind([this](int index) { OnCellClicked(index); });
  Init();
}

void StarterPackController::Init() {
  CountToHalfDay(*countdownText, *this, [this] { PackUpdate(); });
  // The draw may have changed since the last call, so the old cells are hidden first. Emptying the
  // list also makes the indices below start from 0 again.
  for (const auto& cell : std::exchange(packsActive, {})) cell->SetVisible(false);
  draw_ = TodaysDailyPack(kBands);
  row->SetActive(draw_.CanBuyAny());
  soldOut->SetActive(!draw_.CanBuyAny());
  for (const auto& cell : cells) {
    if (!data::FindKey(draw_.Pack, cell->Owner().name)) continue;
    // The index is the cell's place in packsActive, which is how OnCellClicked finds it again.
    cell->Index = static_cast<int>(packsActive.size());
    cell->Context = Context;
    cell->SetVisible(true);
    cell->SetSold(!CanBuy(cell->Owner().name));
    // Three boxes get the positions 0, 0.5 and 1.
    cell->UpdatePosition(static_cast<float>(cell->Index) / static_cast<float>(draw_.Pack.size() - 1));
    packsActive.push_back(cell);
  }
}

void StarterPackController::PackUpdate() {
  Init();
  core::Send(core::KeshMessageType::OnBuyDailyPack);
}

// The whole box is as good as its buy button.
void StarterPackController::OnCellClicked(int index) {
  Context->SelectedIndex = index;
  packsActive.at(static_cast<size_t>(index))->Owner().Get<PackController>()->OnClickBuy();
}

void DailyPackPanelController::OnBtnShopClick() {
  OnHide();
  if (const auto bar = engine::Find<shell::TopBarController>()) {
    // The delay is run by the bar, since this panel is already being dismissed.
    bar->AfterRealSeconds(kShopDelaySeconds, [bar] { bar->OnClickOpenShop(""); });
  }
}

void DailyPackPanelController::OnHide() { kit::Dismiss(*this); }

void OnDailyBoxGranted(const std::string& productId) {
  // Products that are not an unsold box of the stored draw stop here.
  if (!MarkDailyBoxBought(productId)) return;
  const auto row = engine::Find<StarterPackController>();
  // PackUpdate sends the message itself, so it is sent directly only when no row is found.
  row ? row->PackUpdate() : core::Send(core::KeshMessageType::OnBuyDailyPack);
}

}  // namespace shop
